/*
 * Checks how a big win and the end of free spins leave the screen, by a touch or after a number of
 * frames. The fixture gathers the names of the two double-or-nothing notifications in posted_,
 * while the popup's own codes come from the stage's answers. Flags in the shared GameUtil steer
 * the popup, so a test sets them before the show or the touch that they affect.
 */
#include "popups/WinAnimationPopUp.h"

#include <gmock/gmock.h>

#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "tests/player/PopUpStage.h"

namespace vodezeri {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Point kCollect{160, 60};
constexpr engine::Point kDouble{320, 60};
constexpr engine::Point kElsewhere{30, 200};

class WinAnimation : public testing::Test {
protected:
    WinAnimation() {
        for (const char* name : {notification::kSkipDoubleOrNothing, notification::kStartDoubleOrNothing}) {
            // The name is captured by value, since the loop variable is gone by the time a
            // notification arrives.
            tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(
                &observer_, [this, name] { posted_.emplace_back(name); }, name);
        }
    }

    engine::Ref<WinAnimationPopUp> Show(winType type, Coins score) {
        auto popUp = engine::MakeRef<WinAnimationPopUp>();
        popUp->SetScore(score);
        popUp->SetWinType(type);
        stage_.Show(popUp);
        return popUp;
    }

    // The codes that it reports itself, without the -1 that follows every touch.
    std::vector<int> TakeReports() {
        std::vector<int> codes;
        for (const auto& [id, code] : stage_.TakeAnswers()) {
            EXPECT_EQ(id, 8);
            if (code != -1) codes.push_back(code);
        }
        return codes;
    }

    GameUtil& game_ = GameUtil::GetInstance();
    support::PopUpStage stage_;
    engine::Object observer_;
    std::vector<std::string> posted_;
};

TEST_F(WinAnimation, ABigWinWaitsToBeCollectedOrDoubled) {
    Show(winType::BigWin, 128'500);
    stage_.Step(80);
    stage_.Screenshot("popup-BigWin");
    // With the 80 before, that makes 380 frames, and the popup must still be up to take the taps
    // below.
    stage_.Step(300);

    // While a double-or-nothing game is open, the two taps bring about a single skip notification
    // and the popup stays.
    game_.doubleOrNothingOpen = true;
    stage_.Tap(kDouble);
    stage_.Tap(kCollect);
    stage_.Step();
    EXPECT_THAT(posted_, ElementsAre("SkipDoubleOrNothingGame"));
    EXPECT_EQ(stage_.Queued(), 1);

    game_.doubleOrNothingOpen = false;
    stage_.Tap(kDouble);
    // The popup is off the queue right after the tap, and the start of the game is checked one
    // frame later.
    EXPECT_EQ(stage_.Queued(), 0);
    stage_.Step();
    EXPECT_THAT(posted_, ElementsAre("SkipDoubleOrNothingGame", "StartDoubleOrNothingGame"));
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(WinAnimation, TheSecondAndFifthOfEveryFiveOtherTouchesLeaveABigWinUp) {
    for (int i = 0; i < 7; ++i) {
        Show(winType::BigWin, 900);
        stage_.Tap(kElsewhere);
    }
    // The count runs on from popup to popup: seven touches give one full round, 1 3 1 1 3, and the
    // beginning of the next, 1 3.
    EXPECT_THAT(TakeReports(), ElementsAre(1, 3, 1, 1, 3, 1, 3));
    EXPECT_EQ(game_.GetWinPopUpTouchY(), 200);
}

TEST_F(WinAnimation, DuringFreeSpinsABigWinCannotBeDoubledAndLeavesOnIts181stFrame) {
    game_.flow.freeSpinsRunning = true;
    Show(winType::BigWin, 12'345'678);
    stage_.Tap({240, 60});
    stage_.Tap(kDouble);
    // The number is exact: after these steps the popup is still up, and a single further one makes
    // it report 2 and leave.
    stage_.Step(178);
    stage_.Screenshot("popup-BigWinInFreeSpins");
    EXPECT_THAT(posted_, ElementsAre("SkipDoubleOrNothingGame"));
    EXPECT_THAT(TakeReports(), ElementsAre(1));
    EXPECT_EQ(stage_.Queued(), 1);

    stage_.Step();
    EXPECT_THAT(TakeReports(), ElementsAre(2));
    EXPECT_EQ(stage_.Queued(), 0);
}

TEST_F(WinAnimation, TheEndOfFreeSpinsIsSilentAndAnyTouchDismissesIt) {
    for (const Coins total : {0, 4'280}) {
        Show(winType::FreeSpinsOver, total);
        stage_.Screenshot(total == 0 ? "popup-FreeSpinsLost" : "popup-FreeSpinsWon");
        stage_.Tap(kCollect);
        EXPECT_THAT(TakeReports(), ElementsAre(1));
    }
    // Checked once after the loop, so it covers both the lost and the won total.
    EXPECT_FALSE(stage_.Log().Saw("Playing effect"));
    EXPECT_EQ(game_.GetBigWinCount(), 0);
}

TEST_F(WinAnimation, EachMachineHasItsFanfare) {
    // Naming the pair in the first entry gives the list its element type, which the bare braces
    // after it could not.
    for (const auto& [machine, sound] : {std::pair{"zel_slots_1", "bigWin_Hollywood.mp3"},
                                         {"dorv_slots_1", "bigWin_Hollywood.mp3"},
                                         {"dorv_slots_2", "slotsWin3_dorv.wav"},
                                         {"zel_slots_3", "slotsWin3_zel.wav"}}) {
        game_.SetMachineID(machine);
        // The fanfare plays as the popup is shown, so the log is cleared before that; otherwise
        // the sounds of earlier machines would be counted as well.
        stage_.Log().Clear();
        Show(winType::BigWin, 900);
        EXPECT_THAT(stage_.Log().Lines("Playing effect"), ElementsAre(testing::HasSubstr(sound))) << machine;
    }
}

}  // namespace
}  // namespace vodezeri
