/*
 * Feeds a rolling counter, a button holder, a flying coin and a rain of pieces with frames or
 * touches by hand, then reads their state back. The widgets that have sprites are built after a
 * PopUpStage and go before it. The button tests share a fixture whose buttons write their own x
 * into one list, so that the list shows which of them acted and in what order.
 */
#include <gmock/gmock.h>

#include "screens/widgets/ButtonHandler.h"
#include "screens/widgets/ConfettiGenerator.h"
#include "screens/widgets/RollingCounter.h"
#include "screens/widgets/WinAnimationCoin.h"
#include "tests/player/PopUpStage.h"

namespace vodezeri {
namespace {

using testing::ElementsAre;

// The counter is taken by value, so the caller's one is left as it was. The call that returns
// false ends the loop and is not counted.
int FramesToRoll(RollingCounter counter, std::int64_t from, std::int64_t to) {
    counter.JumpTo(from);
    int frames = 0;
    while (counter.StepTowards(to)) ++frames;
    EXPECT_EQ(counter.Shown(), to);
    return frames;
}

TEST(RollingCounter, KeepsItsFirstStepAndStopsOnTheTarget) {
    EXPECT_EQ(FramesToRoll(RollingCounter(), 0, 119), 119);
    // 89 steps of 2 and a last one of 1; a step worked out anew from the shrinking rest would take
    // more frames.
    EXPECT_EQ(FramesToRoll(RollingCounter(), 0, 179), 90);
    EXPECT_EQ(FramesToRoll(RollingCounter(), 600, 0), 60);
    EXPECT_EQ(FramesToRoll(RollingCounter(180), 0, 9'000'000'000), 180);
    // 61 over 60 frames is rounded up to a step of 2: thirty of them and a last one of 1.
    EXPECT_EQ(FramesToRoll(RollingCounter(60, RollingCounter::Rounding::Up), 0, 61), 31);
}

// Two buttons side by side, at x 100 and x 300.
class Buttons : public testing::Test {
protected:
    Buttons() { holder_.addButtonsToHolder({left_, right_}); }

    engine::Ref<Button> MakeButton(int x) {
        auto button = engine::MakeRef<Button>();
        button->initButton("popups/ButtonNormal", "popups/ButtonPressed", "popups", "", &target_,
                           [this, x] { acted_.push_back(x); });
        button->Sprite().SetCenter(static_cast<float>(x), 100);
        return button;
    }
    void Tap(int x) {
        holder_.handleTouchAt(x, 100);
        holder_.handleTouchEndAt(x, 100);
    }

    support::PopUpStage stage_;
    engine::Object target_;
    std::vector<int> acted_;
    engine::Ref<Button> left_ = MakeButton(100);
    engine::Ref<Button> right_ = MakeButton(300);
    ButtonHandler holder_;
};

TEST_F(Buttons, ActOnlyWhenTheFingerNeverLeft) {
    const auto* normal = left_->Sprite().GetSpriteFrame();
    holder_.handleTouchAt(100, 100);
    EXPECT_NE(left_->Sprite().GetSpriteFrame(), normal);
    // Off the button and back on it: the return does not press it again, so the release does
    // nothing.
    holder_.handleTouchMoveAt(100, 200);
    holder_.handleTouchMoveAt(100, 100);
    EXPECT_EQ(left_->Sprite().GetSpriteFrame(), normal);
    holder_.handleTouchEndAt(100, 100);

    holder_.handleTouchAt(100, 100);
    holder_.handleTouchEndAt(300, 100);

    Tap(300);
    EXPECT_THAT(acted_, ElementsAre(300));
}

TEST_F(Buttons, DisabledAndInertOnesIgnoreTouches) {
    holder_.disableAllButtonsExcept({right_});
    Tap(100);
    Tap(300);
    holder_.enableAllButtons();
    right_->setButtonState(ButtonState::Inert);
    Tap(100);
    Tap(300);
    // The 300 comes from the first pair of taps, the 100 from the second.
    EXPECT_THAT(acted_, ElementsAre(300, 100));
}

TEST_F(Buttons, ASecondFingerLeavesNoneStuckDown) {
    holder_.handleTouchAt(100, 100);
    // The right button acts while the left one is still held, and the left one's late release is
    // then ignored.
    Tap(300);
    holder_.handleTouchEndAt(100, 100);
    EXPECT_EQ(left_->getButtonState(), ButtonState::Normal);
    EXPECT_THAT(acted_, ElementsAre(300));
}

TEST(WinAnimationCoin, FliesToItsGoalAndHidesThere) {
    support::PopUpStage stage;
    WinAnimationCoin coin;
    coin.AddTweenFrom({200, 100}, {60, 300}, 30.9f);
    stage.Step(15);
    EXPECT_TRUE(coin.IsVisible());
    EXPECT_GT(coin.GetCenterY(), 200);  // it eases out, so more than half of the way is behind it
    // 15 and 17 make 32 frames, just past the 30.9 of the flight.
    stage.Step(17);
    EXPECT_FALSE(coin.IsVisible());
    EXPECT_NEAR(coin.GetCenterX(), 60, 1);
    EXPECT_NEAR(coin.GetCenterY(), 300, 1);
}

TEST(Rain, GoesOnWhileRenewedAndThenFallsAway) {
    support::PopUpStage stage;
    Rain rain{RainStyle{}};
    for (int frame = 0; frame < 500; ++frame) ASSERT_TRUE(rain.Step());

    int frames = 0;
    while (rain.Step(Rain::Renew::No)) ASSERT_LE(++frames, 129);  // 512 units at 4 a frame
    for (const auto pieces : {rain.Coins(), rain.Confetti()}) {
        for (const Rain::Piece& piece : pieces) EXPECT_LE(piece.sprite.GetCenterY(), -96);
    }
}

}  // namespace
}  // namespace vodezeri
