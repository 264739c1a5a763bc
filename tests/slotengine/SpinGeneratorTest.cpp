/*
 * Checks the random generator against std::mt19937 and then the grids that SpinGenerator draws
 * with it. The fixture reseeds the one shared generator before each test, so the starts of the
 * reels can be predicted output by output. The steered modes are checked by which symbols they
 * show or avoid.
 */
#include "slotengine/spin/SpinGenerator.h"

#include <gmock/gmock.h>

#include <random>

#include "slotengine/spin/PWFSlotStateEvaluator.h"
#include "slotengine/spin/SlotMachineUtils.h"

namespace quorvel {
namespace {

using testing::Each;
using testing::ElementsAre;

std::mt19937 StandardAfterSeeding(std::uint32_t seed) {
    std::mt19937 standard(seed);
    // The generator under test throws away 37 outputs after seeding with a number, so the standard
    // one must skip as many to stay in step.
    standard.discard(37);
    return standard;
}

TEST(CRandomMersenne, AgreesWithTheStandardGeneratorFromItsThirtyEighthOutput) {
    for (const std::uint32_t seed : {0U, 5489U, 0xFFFFFFFFU}) {
        CRandomMersenne ours(seed);
        std::mt19937 standard = StandardAfterSeeding(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.BRandom(), standard()) << "seed " << seed << ", output " << i;
        // Each call below uses one output. Random divides it by 2^32, and IRandom spreads it over
        // the ten values from 10 to 19, so the divisor is a tenth of 2^32.
        EXPECT_EQ(ours.Random(), standard() / 4294967296.0);
        EXPECT_EQ(ours.IRandom(10, 19), 10 + static_cast<int>(standard() / 429496729.6));
    }
}

TEST(CRandomMersenne, SeedsByArrayAsThePublishedAlgorithmDoes) {
    CRandomMersenne generator(0);
    const std::uint32_t seeds[] = {0x123, 0x234, 0x345, 0x456};
    generator.RandomInitByArray(seeds);
    // The published sequence begins 1067595299, 955945823, 477289528; seeding drops the first of them.
    EXPECT_EQ(generator.BRandom(), 955945823U);
    EXPECT_EQ(generator.BRandom(), 477289528U);
}

TEST(CRandomMersenne, DrawsUniformlyByRejectingTheIncompleteBlock) {
    CRandomMersenne ours(7);
    std::mt19937 standard = StandardAfterSeeding(7);
    // Neither a range of one value nor an empty range may use up an output, or the loop below
    // would be out of step.
    EXPECT_EQ(ours.IRandomX(3, 3), 3);
    EXPECT_EQ(ours.IRandomX(5, 4), CRandomMersenne::kEmptyRange);

    // Two blocks of this size fit into 32 bits, so about three outputs in ten are rejected.
    constexpr std::uint32_t kSize = 1'500'000'000;
    for (int i = 0; i < 100; ++i) {
        auto output = standard();
        while (output >= 2ULL * kSize) output = standard();
        // Outputs from 3,000,000,000 upwards are drawn again, because the block they begin is
        // incomplete and would favour low values. An output of 2,000,000,000 gives 500,000,000 -
        // 5.
        ASSERT_EQ(ours.IRandomX(-5, kSize - 6), static_cast<int>(output % kSize) - 5);
    }
}

class SpinGeneratorTest : public testing::Test {
protected:
    SpinGeneratorTest() {
        PWFSlotStateEvaluator::SetGridAndSymbols();
        SlotMachineUtils::GetInstance().GetGenerator().RandomInit(1);
    }

    static Grid Spin(const ReelStrip& strip, _spinModes mode) {
        Grid grid;
        // All five reels get the same strip, so differences between them come from the draws
        // alone.
        SpinGenerator::GenerateSpin(ReelSet(5, strip), mode, grid);
        return grid;
    }
};

TEST_F(SpinGeneratorTest, DrawsOneWrappingWindowForEachReelFromLeftToRight) {
    std::mt19937 standard = StandardAfterSeeding(1);
    for (int spin = 0; spin < 20; ++spin) {
        const Grid grid = Spin({0, 1, 2, 3}, _spinModes::Normal);
        for (int reel = 0; reel < 5; ++reel) {
            // Four divides 2^32 evenly, so nothing is rejected and each reel uses exactly one
            // output. A start of 3 shows 3, 0, 1 from top to bottom.
            const auto start = static_cast<int>(standard() % 4);
            ASSERT_THAT((std::vector{grid[reel], grid[5 + reel], grid[10 + reel]}),
                        ElementsAre(start, (start + 1) % 4, (start + 2) % 4));
        }
    }
}

TEST_F(SpinGeneratorTest, SteeredModesForceOrAvoidTheirSymbols) {
    const ReelStrip strip{10, 0, 1, 11, 2, 9, 3, 10, 4, 5, 6, 9};
    for (int spin = 0; spin < 50; ++spin) {
        const Grid forced = Spin(strip, _spinModes::FreeSpin);
        // The strip has a 10 at both index 0 and index 7. A 4 below it shows that the last one was
        // chosen, and only the first, third and fifth reels are forced.
        for (const int reel : {0, 2, 4}) ASSERT_THAT((std::vector{forced[reel], forced[5 + reel]}), ElementsAre(10, 4));

        ASSERT_EQ(CountReelsShowing(Spin(strip, _spinModes::FreeSpinMode), 11), 0);

        // At the last wild or one past it, where the strip wraps.
        const Grid streak = Spin(strip, _spinModes::WildStreak);
        for (int reel = 0; reel < 4; ++reel) ASSERT_THAT(streak[reel], testing::AnyOf(9, 10));
    }
}

TEST_F(SpinGeneratorTest, SurvivesWhatItCannotSatisfy) {
    EXPECT_THAT(Spin({0, 1, 2}, static_cast<_spinModes>(4)), Each(-1));
    // An empty strip has no start to draw, so the grid must come back as -1 without a division by
    // its length.
    EXPECT_THAT(Spin({}, _spinModes::Normal), Each(-1));
    // Three cells of a two-symbol strip cannot miss the 11, so the generator has to give up
    // avoiding it and still fill all five reels.
    EXPECT_EQ(CountReelsShowing(Spin({11, 0}, _spinModes::FreeSpinMode), 11), 5);
}

}  // namespace
}  // namespace quorvel
