/*
 * Each test opens a machine, hands one drawer to Show and judges it by the pixels left on the
 * screen, and in the reels' case by notifications and log lines too. Pictures taken before and
 * after stepping the player show movement, growth and the return to rest.
 */
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "slotengine/unused/LineAndCircle.h"
#include "slotengine/unused/SlotLineManager.h"
#include "slotengine/unused/SlotObject.h"
#include "slotengine/unused/SlotReels.h"
#include "tests/slotengine/MachineTest.h"
#include "tests/support/NotificationWatcher.h"

namespace quorvel {
namespace {

class OlderDrawers : public MachineTest {
protected:
    // Over black.
    static void Show(const std::function<void()>& draw) {
        // Full dimming blacks out the machine below, so what is not black afterwards came from the
        // drawer. CountDrawn relies on this.
        Overlay(SlotReels::Update, [draw] {
            tessaly::GLUtils::DrawDimmingLayer(1);
            draw();
        });
    }

    int CountDrawn() {
        const Picture picture = player_.Look();
        return picture.Width() * picture.Height() - picture.Count(kBlack);
    }
};

TEST_F(OlderDrawers, ReelsTurnByTheClockAndStopOnTheirTarget) {
    Open({kLosingGrid, kBonusGrid}, "zel_slots_3");
    const auto reels = engine::MakeRef<SlotReels>("zel_slots_3", engine::Point{90, 240}, engine::Point{165, 240},
                                                  engine::Point{90, 175});
    ASSERT_TRUE(reels->LoadContent());
    Show([reels] { reels->Draw(); });
    // Made before the spin, since it hears only what is delivered after it starts observing.
    NotificationWatcher watcher{"spin_completed", "reel_spin_stopped"};

    // A refused spin must leave the reels free, as the next call has to be accepted.
    EXPECT_FALSE(reels->Spin(GridOf(kBigWinGrid)));
    ASSERT_TRUE(reels->Spin(GridOf(kBonusGrid)));
    const Picture start = player_.Look();
    // A few stray pixels are not taken for turning: thirty steps must change more than 10,000.
    player_.Step(30);
    EXPECT_GT(player_.Screenshot("older-reels").CountDifferences(start), 10'000);
    player_.RunUntil(
        "the stop", [&] { return !reels->IsSpinning(); }, 5);

    EXPECT_EQ(reels->GetShownGrid(), GridOf(kBonusGrid));
    // A notification with data would read "name=text", so the bare names also show that neither
    // carried any. Their order counts.
    EXPECT_THAT(watcher.Deliver(), testing::ElementsAre("spin_completed", "reel_spin_stopped"));
    // Exactly one log line for each, so a sound that starts twice fails as well.
    for (const char* sound : {"reel_stop_5.mp3", "anticipation1.wav", "anticipation3.wav", "anticipation5.wav"}) {
        EXPECT_EQ(player_.Log().Count(sound), 1) << sound;
    }
}

TEST_F(OlderDrawers, LinesRunThroughTheirCellsInTheirColours) {
    Open({});
    const ReelGeometry geometry = Machine().GetReelStripSimulator().GetGeometry();
    const auto lines = engine::MakeRef<SlotLineManager>();
    ASSERT_TRUE(lines->LoadContent("zel_slots_1", geometry));
    // Two lines are drawn, one through row 1 and one through row 0, so row 2 has to stay black at
    // the sampled column.
    Show([lines] { lines->DrawLines(2); });

    const Picture picture = player_.Look();
    const auto onRow = [&](float row) { return player_.PixelAt(picture, geometry.CentreOf(row, 2.5f)); };
    EXPECT_NE(onRow(1), kBlack);
    EXPECT_NE(onRow(0), kBlack);
    EXPECT_NE(onRow(0), onRow(1));
    EXPECT_EQ(onRow(2), kBlack);

    // Cells of the 15-cell grid are numbered 0 to 14, so "15" is one past the last. The second
    // load uses the same name, so it must not fall back on the first one's result.
    WriteFile(player_.Java().Document("zel_slots_1/PaytableDefinition.json"), R"({"Lines": [["0", "15"]]})");
    EXPECT_FALSE(lines->LoadContent("zel_slots_1", geometry));
}

TEST_F(OlderDrawers, ASymbolZoomsAndAnimatesAndALineHasItsRing) {
    Open({});
    auto* texture = tessaly::TSYTextureCache::GetTextureWithName(Machine().getSkinFolder() + "symbols");
    const auto symbol = engine::MakeRef<vodezeri::SlotObject>(texture, "symbols", 9, tessaly::kLayoutCentre);
    Show([symbol] { symbol->Draw(); });
    const int atRest = CountDrawn();
    // Twice the width and height is four times the area, so more than three times the pixels at
    // step 10 of 20 leaves some room at the edges. Step 25 is past the end, and the symbol is back
    // at its own size.
    symbol->Zoom(2, 20);
    player_.Step(10);
    EXPECT_GT(CountDrawn(), 3 * atRest);
    player_.Step(15);
    EXPECT_EQ(CountDrawn(), atRest);

    symbol->Animate("common/ring", 10);
    EXPECT_NE(CountDrawn(), atRest);
    // Fifteen steps outlast the animation's 10, so the still symbol shows again.
    player_.Step(15);
    EXPECT_EQ(CountDrawn(), atRest);

    const auto line = engine::MakeRef<vodezeri::LineAndCircle>(20, engine::Point{140, 160}, engine::Point{340, 160});
    Show([line] { line->Draw(); });
    const Picture first = player_.Screenshot("older-line-and-circle");
    player_.Step(10);
    EXPECT_GT(player_.Look().CountDifferences(first), 0);
}

}  // namespace
}  // namespace quorvel
