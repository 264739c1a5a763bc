/*
 * Checks how the reels move and what they draw, from a single ReelMotion or LineAnimation up to
 * screenshots of a whole machine. The picture tests spin to a known grid, take a picture at rest
 * and compare sampled points between cells or between two pictures. Strip lengths and positions
 * are read from the simulator of the open machine, so Reels() is usable only after Open.
 */
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

// The bonus symbols lie on the first two reels, so the last three are still turning when the
// second one lands.
constexpr char kTwoBonusGrid[] = "B4343 5B565 78787";

ReelStripSimulator& Reels() {
    return Machine().GetReelStripSimulator();
}

std::vector<int> DisplayLengths() {
    std::vector<int> lengths;
    for (int reel = 0; reel < 5; ++reel)
        lengths.push_back(static_cast<int>(Reels().GetReel(reel).DisplayStrip().size()));
    return lengths;
}

TEST(ReelMotion, OvershootsAndComesBackToItsTarget) {
    for (const float boost : {1.0f, 2.0f}) {
        ReelMotion motion;
        motion.Start(1000, 200);
        float lowest = 1000;
        // Positions fall from 1000 to 200. At boost 1 the reel must dip to about 160 and at boost
        // 2 to about 120, and no checked step may exceed 15 or 30 units. Step returns true on the
        // step that ends the motion, which must leave the position at exactly 200.
        for (float before = 1000; !motion.Step(boost); before = motion.Position()) {
            ASSERT_LE(std::abs(before - motion.Position()), 15 * boost);
            lowest = std::min(lowest, motion.Position());
        }
        EXPECT_EQ(motion.Position(), 200);
        EXPECT_NEAR(lowest, 200 - 40 * boost, 15 * boost);
    }
}

TEST(LineAnimation, ShowsEachWonLineForASecondAndThenStartsOver) {
    ResultObject result;
    result.winLineIndexes = {4, 0, 7};
    result.winLineSymbolCounts = {3, 5, 2};
    LineAnimation lines;
    lines.DisplayLineAnimationForResult(result);
    for (const int line : {0, 1, 2}) {
        for (int frame = 0; frame < 60; ++frame, lines.Update()) {
            ASSERT_EQ(lines.GetActiveLine(), line);
            ASSERT_FALSE(lines.IsCycleComplete());
        }
    }
    EXPECT_TRUE(lines.IsCycleComplete());
    EXPECT_EQ(lines.GetLineToHighlight(), SlotStateEvaluator::_lines[4]);
    EXPECT_EQ(lines.GetNumberOfSymbolsInActiveLine(), 3);

    // A result without wins has to clear the previous one, and the update after it must not step
    // into an empty list.
    lines.DisplayLineAnimationForResult({});
    lines.Update();
    EXPECT_EQ(lines.GetActiveLine(), SlotEngineConstants::kNoLine);
}

class ReelsTest : public MachineTest {
protected:
    using MachineTest::MachineTest;

    // How many of some points around the cells' centres differ.
    int Differences(const Picture& a, int cellA, const Picture& b, int cellB) const {
        int differences = 0;
        // Seven steps each way give 49 points, so the result lies between 0 and 49.
        for (float dx = -12; dx <= 12; dx += 4) {
            for (float dy = -12; dy <= 12; dy += 4) {
                const auto at = [&](const Picture& picture, int cell) {
                    // Both pictures are read at the places the reels have now, so they must come
                    // from the same window size.
                    return player_.PixelAt(picture, Reels().GetPositionOfSymbol(cell) + engine::Point{dx, dy});
                };
                differences += at(a, cellA).IsNear(at(b, cellB), 40) ? 0 : 1;
            }
        }
        return differences;
    }
};

TEST_F(ReelsTest, SetOffFromTheGridShownAndStopOnTheGridPaid) {
    constexpr char kMirrored[] = "43434 65656 87878";
    Open({kLosingGrid, kMirrored});
    Spin(player_, kLosingGrid);
    const Picture before = player_.Screenshot("machine-at-rest");

    StartSpin(player_, kMirrored);
    // Each reel's strip is five symbols longer than the one to its left, which makes the reels
    // stop in turn.
    EXPECT_THAT(DisplayLengths(), ElementsAre(30, 35, 40, 45, 50));
    // Motion begins at the strip's end, so the column at rest, 3, 5, 7, has to be there, followed
    // by one more symbol; otherwise the picture would jump as the spin starts.
    EXPECT_THAT(std::vector(Reels().GetReel(0).DisplayStrip().end() - 4, Reels().GetReel(0).DisplayStrip().end()),
                ElementsAre(3, 5, 7, 7));
    player_.Step(60);
    player_.Screenshot("machine-spinning");
    FinishSpin(player_, kMirrored);

    const Picture after = player_.Look();
    // Each row of the mirrored grid is the old row moved by one cell, so a cell now looks like its
    // right neighbour did before and unlike its own old self. One cell is taken from each row.
    for (const int cell : {1, 6, 12}) {
        EXPECT_LT(Differences(after, cell, before, cell + 1), 5) << cell;
        EXPECT_GT(Differences(after, cell, before, cell), 10) << cell;
    }
}

TEST_F(ReelsTest, TwoBonusSymbolsDrawOutTheRestEvenAfterAQuickStop) {
    Open({kTwoBonusGrid});
    StartSpin(player_, kTwoBonusGrid);
    // A plain spin has 40, 45 and 50 symbols on the last three reels; here they are 28, 54 and 79
    // longer.
    EXPECT_THAT(DisplayLengths(), ElementsAre(30, 35, 35 + 28 + 5, 40 + 54 + 5, 45 + 79 + 5));
    player_.RunUntil("the second stop", [] { return Reels().GetReel(1).Motion().IsStopped(); });
    player_.Screenshot("machine-anticipation");
    FinishSpin(player_, kTwoBonusGrid);
    EXPECT_EQ(player_.Log().Count("timpani.wav"), 3);

    StartSpin(player_, kTwoBonusGrid);
    const auto position = [](int reel) { return Reels().GetReel(reel).Motion().Position(); };
    const float second = position(1);
    const float third = position(2);
    Machine().SpinButtonAction();
    // The quick stop acts at once, before another frame: the second reel is brought near its
    // target, while the third, which is drawn out, has not moved.
    EXPECT_LT(position(1), second / 2);
    EXPECT_EQ(position(2), third);
    FinishSpin(player_, kTwoBonusGrid);
    EXPECT_EQ(player_.Log().Count("timpani.wav"), 3);
}

TEST_F(ReelsTest, StackedSymbolsShowTheirParts) {
    // The added part is a copy of the symbol at index 3 under the id 1_a, so a cell that uses it
    // can be recognised by looking like a 3. The edit has to come before Open.
    player_.Content().EditMachineJson("zel_slots_1", "SymbolDefinition.json", [](Json::Value& definition) {
        Json::Value part = definition["Symbols"][3];
        part["id"] = "1_a";
        definition["Symbols"].append(part);
    });
    constexpr char kGrid[] = "10303 14545 03434";
    Open({kGrid});
    EXPECT_EQ(Reels().GetSymbolKeyForReel(0, 1, 1), "1_a");
    EXPECT_EQ(Reels().GetSymbolKeyForReel(0, 1, 2), "1");
    Spin(player_, kGrid);
    const Picture picture = player_.Look();
    // Cells 0 and 5 are the two stacked 1s on the first reel, and cell 11 is a real 3 to compare
    // them with.
    EXPECT_LT(Differences(picture, 5, picture, 11), 10) << "the lower 1 wears the picture of a 3";
    EXPECT_GT(Differences(picture, 0, picture, 11), 10);
}

class WinLinesAtSize : public ReelsTest, public testing::WithParamInterface<int> {
protected:
    WinLinesAtSize() : ReelsTest({.window = {GetParam(), 640}}) {}
};

TEST_P(WinLinesAtSize, RunThroughTheCells) {
    Open({kWinningGrid});
    Spin(player_, kWinningGrid);
    const Picture plain = player_.Look();
    player_.Step(20);
    const Picture won = player_.Screenshot("machine-winning-" + std::to_string(GetParam()));

    // The line runs two units above the middle row's centres, from the left edge of the reels to the right edge.
    const ReelGeometry geometry = Reels().GetGeometry();
    const auto at = [&](const Picture& picture, float reel) {
        return player_.PixelAt(picture, geometry.CentreOf(1, reel) + engine::Point{0, 2});
    };
    // Whole numbers are reel centres and halves lie between two reels, so equal colours from -0.45
    // to 4.45 mean the line has no gaps.
    for (const float reel : {-0.45f, 1.0f, 3.5f, 4.45f}) EXPECT_EQ(at(won, reel), at(won, 2)) << reel;
    // Without this, a line that was not drawn at all could pass on a plain background.
    EXPECT_NE(at(won, 3.5f), at(plain, 3.5f));
    for (const float reel : {-0.6f, 4.6f}) EXPECT_EQ(at(won, reel), at(plain, reel)) << reel;
}

// Full size with a margin at the sides, and scaled down with one above and below.
INSTANTIATE_TEST_SUITE_P(WindowWidths, WinLinesAtSize, testing::Values(1136, 800));

}  // namespace
}  // namespace quorvel
