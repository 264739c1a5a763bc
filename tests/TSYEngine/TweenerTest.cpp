/*
 * Runs the tweener by hand, one UpdateTweens call to a frame, without a window or a scene. A Mover
 * is both the target of its tween and the receiver of its callbacks, and its trail shows which
 * calls came and in what order. The last test checks the easing formulas alone against a table.
 */
#include "TSYEngine/Tweens/Tweener.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tessaly::Tweener;

// Writes down each value that it is given, and "end".
struct Mover : engine::Object {
    // Going evenly from 0 to the number of frames makes each value equal to its frame number, so
    // three frames write "123".
    void Start(int frames) {
        Tweener::AddTween(tessaly::kTweenEaseNone, 0, static_cast<float>(frames), frames, this, &Mover::End,
                          &Mover::Move);
    }
    void Move(engine::Object* value) {
        trail += std::to_string(static_cast<int>(engine_extensions::Unbox<double>(value)));
    }
    void End() { trail += "end"; }

    std::string trail;
};

void RunFrames(int count) {
    while (count-- > 0) Tweener::UpdateTweens();
}

TEST(Tweener, ReportsEveryFrameAndFinishesOnTheNext) {
    Mover instant;
    Mover slow;
    instant.Start(0);
    slow.Start(3);
    RunFrames(3);
    // A tween of no frames reports no value, only its end. The slow one reaches its last value on
    // the third pass but ends on the fourth.
    EXPECT_EQ(instant.trail, "end");
    EXPECT_EQ(slow.trail, "123");
    RunFrames(1);
    EXPECT_EQ(slow.trail, "123end");
    EXPECT_FALSE(Tweener::IsTweenerActive());
}

TEST(Tweener, CallbacksMayRemoveAndAddTweensInMidPass) {
    Mover before;
    Mover after;
    Mover added;
    engine::Object director;
    before.Start(5);
    Tweener::AddTween(
        tessaly::kTweenEaseNone, 0, 1, 1, &director, [] { ADD_FAILURE() << "a removed tween finished"; },
        [&] {
            // This runs in the first pass, after the tween of "before" has moved and ahead of that
            // of "after", which therefore never moves. The new tween takes its first step in this
            // same pass, so two passes give "12"; its end would come on a third.
            Tweener::RemoveAllTweens();
            added.Start(2);
        });
    after.Start(5);
    RunFrames(2);
    EXPECT_EQ(before.trail, "1");
    EXPECT_EQ(after.trail, "");
    EXPECT_EQ(added.trail, "12");
}

TEST(Tweener, TweensPauseAndEndWithTheirTarget) {
    Mover mover;
    auto doomed = engine::MakeRef<Mover>();
    mover.Start(2);
    doomed->Start(100);
    // The pause goes by target, so the other tween runs on. The paused one loses no frames and
    // later starts from 1.
    Tweener::PauseTweensInAScreen(&mover);
    RunFrames(2);
    EXPECT_EQ(mover.trail, "");
    EXPECT_EQ(doomed->trail, "12");

    // This was the last reference. The tween had most of its 100 frames left, so the tweener can
    // only be idle at the end if the tween went with its target.
    doomed = nullptr;
    Tweener::UnpauseTweensInAScreen(&mover);
    RunFrames(3);
    EXPECT_EQ(mover.trail, "12end");
    EXPECT_FALSE(Tweener::IsTweenerActive());
}

TEST(Easing, GivesTheKnownValues) {
    // From 100 to 89.5 over 40 frames, at the frames 7, 29 and 40.
    const struct {
        const char* name;
        // Frames 7 and 29 lie on either side of the middle, 20, so both halves of the in-out
        // curves are covered. For EaseNone, 100 - 10.5 * 7 / 40 = 98.1625. Back and elastic curves
        // may leave the range from 100 to 89.5, and EaseInExpo stops a thousandth of the way
        // short.
        double early, late, last;
    } cases[] = {
        {"EaseNone", 98.1625, 92.3875, 89.5},          {"EaseInQuad", 99.6784, 94.4809, 89.5},
        {"EaseOutQuad", 96.6466, 90.2941, 89.5},       {"EaseInOutQuad", 99.3569, 91.0881, 89.5},
        {"EaseInCubic", 99.9437, 95.9987, 89.5},       {"EaseOutCubic", 95.3959, 89.7184, 89.5},
        {"EaseInOutCubic", 99.7749, 90.3735, 89.5},    {"EaseInQuart", 99.9902, 97.099, 89.5},
        {"EaseOutQuart", 94.3641, 89.5601, 89.5},      {"EaseInOutQuart", 99.9212, 89.9804, 89.5},
        {"EaseInQuint", 99.9983, 97.8968, 89.5},       {"EaseOutQuint", 93.5129, 89.5165, 89.5},
        {"EaseInOutQuint", 99.9724, 89.7642, 89.5},    {"EaseInSine", 99.6058, 93.8959, 89.5},
        {"EaseOutSine", 97.1499, 90.4645, 89.5},       {"EaseInOutSine", 99.2264, 91.3404, 89.5},
        {"EaseInCirc", 99.838, 96.7319, 89.5},         {"EaseOutCirc", 94.0661, 89.9048, 89.5},
        {"EaseInOutCirc", 99.6679, 90.3654, 89.5},     {"EaseInExpo", 99.976, 98.4497, 89.5105},
        {"EaseOutExpo", 92.6143, 89.5585, 89.5},       {"EaseInOutExpo", 99.9472, 89.7269, 89.5},
        {"EaseInBack", 100.209, 97.5164, 89.5},        {"EaseOutBack", 94.1453, 89.1427, 89.5},
        {"EaseInOutBack", 100.1929, 89.6588, 89.5},    {"EaseInBounce", 99.3474, 95.5051, 89.5},
        {"EaseOutBounce", 97.5682, 89.5652, 89.5},     {"EaseInOutBounce", 99.1214, 90.4507, 89.5},
        {"EaseInElastic", 100.0, 98.7126, 89.5},       {"EaseOutElastic", 86.9253, 89.4431, 89.5},
        {"EaseInOutElastic", 100.0478, 89.7176, 89.5},
    };
    for (const auto& row : cases) {
        const auto easing = tessaly::Tween::makeObjectOfClass(row.name);
        EXPECT_NEAR(easing->CalculatePositionWith(7, 100, -10.5, 40), row.early, 1e-4) << row.name;
        EXPECT_NEAR(easing->CalculatePositionWith(29, 100, -10.5, 40), row.late, 1e-4) << row.name;
        EXPECT_NEAR(easing->CalculatePositionWith(40, 100, -10.5, 40), row.last, 1e-4) << row.name;
    }
}

}  // namespace
