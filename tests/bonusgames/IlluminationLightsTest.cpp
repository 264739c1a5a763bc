/*
 * Checks the ring of bulbs around the card table: where they stand, which of them a pattern runs,
 * and how bright they are. A bulb starts on the frame of its own number and moves on by the speed
 * when it is drawn running, so one drawing at speed 1 turns a pattern into a list of zeros and
 * ones. Tests compare that list with one built by hand.
 */
#include "screens/widgets/IlluminationLights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/String.h"
#include "tests/player/steps/LobbySteps.h"

#include "tests/player/PopUpStage.h"

namespace vodezeri {
namespace {

// Drawing moves an animated bulb on by the speed, so the frames tell which bulbs were drawn.
class Lights : public testing::Test {
protected:
    // Each bulb's frame after one drawing, less its own number.
    std::vector<int> StepsAfterADrawing() {
        // Subtracting the bulb's number leaves 0 for a bulb that stood still or was not drawn, and
        // the speed for one that ran.
        lights_->Draw();
        std::vector<int> steps;
        for (int i = 0; i < IlluminationLights::kBulbCount; ++i) steps.push_back(lights_->Bulb(i).GetFrame() - i);
        return steps;
    }

    // With a count of 10, bulbs 0 to 9 get a 1. With every set to 2, only the even ones below the
    // count do.
    static std::vector<int> StepsOfTheFirst(int count, int every = 1) {
        std::vector<int> steps(IlluminationLights::kBulbCount, 0);
        for (int i = 0; i < count; i += every) steps[i] = 1;
        return steps;
    }

    // Members are built in this order and destroyed in reverse, so the stage and the leased sheet
    // are there before the lights and outlast them.
    support::PopUpStage stage_;
    tessaly::SheetLease sheet_{"doubleOrNothing"};
    engine::Ref<IlluminationLights> lights_ = engine::MakeRef<IlluminationLights>();
};

TEST_F(Lights, EachBulbShowsItsOwnFrameAndTheFramesRingTheTable) {
    lights_->SetPattern(lightPatterns::AllLit);
    for (int i = 0; i < IlluminationLights::kBulbCount; ++i) {
        EXPECT_EQ(lights_->Bulb(i).GetFrame(), i);
        EXPECT_EQ(lights_->Bulb(i).GetAlpha(), 1);
    }
    // The pictures are numbered from 1 and the bulbs from 0, so bulb 0 is "bulb0001".
    const auto place = [](int i) { return support::PlaceOf(engine::Format("doubleOrNothing/Bulb/bulb%04d", i + 1)); };
    for (int i = 0; i < IlluminationLights::kBulbCount; ++i) {
        // The remainder leads from the last bulb back to the first, so the gap that closes the
        // ring is measured too.
        const engine::Point gap = place((i + 1) % IlluminationLights::kBulbCount) - place(i);
        EXPECT_NEAR(std::hypot(gap.x, gap.y), 24, 3) << "after bulb " << i;
    }
}

TEST_F(Lights, PatternsDrawAndRunTheirBulbs) {
    struct Row {
        lightPatterns pattern;
        std::vector<int> steps;
    };
    const std::vector<Row> rows{
        {lightPatterns::AllLit, StepsOfTheFirst(0)},
        {lightPatterns::EveryOther, StepsOfTheFirst(0)},
        {lightPatterns::EveryOtherRunning, StepsOfTheFirst(IlluminationLights::kBulbCount, 2)},
        {lightPatterns::RunningTrail, StepsOfTheFirst(10)},
    };
    for (const Row& row : rows) {
        // New lights for each row, since the frames moved on by one pattern would add to the steps
        // of the next.
        lights_ = engine::MakeRef<IlluminationLights>();
        lights_->SetTrailingLightsNumber(10);
        lights_->SetPattern(row.pattern);
        lights_->SetSpeed(1);  // a still pattern stays still at any speed
        EXPECT_EQ(StepsAfterADrawing(), row.steps) << static_cast<int>(row.pattern);
    }
}

TEST_F(Lights, AFadingTrailBrightensTowardsItsHead) {
    lights_->SetSpeed(1);
    lights_->SetTrailingLightsNumber(4);
    lights_->SetPattern(lightPatterns::FadingTrail);
    // With four trailing lights the alphas are 0.25, 0.5, 0.75 and 1, so bulb 3 is the head.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(lights_->Bulb(i).GetAlpha(), (i + 1) / 4.0f);
    EXPECT_EQ(StepsAfterADrawing(), StepsOfTheFirst(4));
}

}  // namespace
}  // namespace vodezeri
