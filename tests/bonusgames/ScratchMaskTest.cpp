#include <gmock/gmock.h>

#include <optional>

#include "TSYEngine/Application/EngineUtils.h"
#include "bonusgames/scratch/TSYScratchObject.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Zip.h"

namespace tessaly {
namespace {

using support::Picture;

// A 20 by 10 unit panel (40 by 20 pixels on HD) with its lower left corner at (100, 100).
constexpr engine::Point kCorner{100, 100};
constexpr int kMaskHeight = 20;
constexpr int kMaskPixels = 40 * kMaskHeight;

struct MaskPixel {
    int column;
    int row;
};

// A brush that clears all of its square but for a corner, which it leaves alone.
std::string Brush(int side) {
    Picture brush(side, side, support::kBlack);
    brush.At(side - 1, side - 1) = support::kWhite;
    return brush.ToPng();
}

class ScratchMask : public testing::Test {
protected:
    explicit ScratchMask(bool hd = true) {
        window_.AttachToDirector();
        EngineUtils::GetInstance().setIsHDDisplay(hd);
        EngineUtils::GetInstance().FitDesignToWindow({960, 640}, {960, 640});
        engine::Image white{40, 20, std::vector<std::uint8_t>(kMaskPixels * 4, 255)};
        auto texture = engine::MakeRef<TSYTexture2D>(engine::MakeRef<engine::Texture>(std::move(white)));
        panel_.InitializeSimple(0, 0, 20, 10, texture);
        panel_.SetPosition(kCorner.x, kCorner.y);
        panel_.CreateScratchBitMapWithTexture(texture, "brush", 255);
    }

    int Cleared() const {
        return static_cast<int>(std::lround(panel_.GetModifiedPixelPercentage(0) * kMaskPixels / 100));
    }
    // The panel over red: white where the mask stands, red where it is cleared.
    Picture Draw() {
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        panel_.Draw();
        return window_.Capture();
    }
    static support::Pixel At(const Picture& picture, engine::Point layout) {
        return picture.At(static_cast<int>(layout.x * 2), static_cast<int>(picture.Height() - 1 - layout.y * 2));
    }
    // The screen pixel of a mask pixel, which the mask counts from the panel's top row.
    static support::Pixel AtMask(const Picture& picture, MaskPixel pixel) {
        const int top = picture.Height() - static_cast<int>(kCorner.y * 2) - kMaskHeight;
        return picture.At(static_cast<int>(kCorner.x * 2) + pixel.column, top + pixel.row);
    }

    support::TestPackage package_{{{"brush-hd.png", Brush(4)}, {"brush.png", Brush(2)}}};
    support::OffscreenWindow window_{960, 640};
    TSYScratchObject panel_;
};

TEST_F(ScratchMask, AFreshMaskIsWholeAndAStrokeOpensUnderTheBrush) {
    EXPECT_EQ(panel_.GetModifiedPixelPercentage(0), 0);
    EXPECT_EQ(panel_.GetModifiedPixelPercentage(255), 100);
    EXPECT_EQ(At(Draw(), {105, 103}), support::kWhite);

    panel_.Scratch(105, 103);
    EXPECT_EQ(Cleared(), 15);
    EXPECT_FLOAT_EQ(panel_.GetModifiedPixelPercentage(255), 100 - 15 * 100.0f / kMaskPixels);
    const Picture picture = Draw();
    EXPECT_EQ(At(picture, {105, 103}), support::kRed);
    EXPECT_EQ(At(picture, {105, 105}), support::kWhite);
    EXPECT_EQ(At(picture, {102, 103}), support::kWhite);
}

// Bounds are tested on the flat index: past the left or right edge the brush goes on along the neighbouring row, and
// the first index off the top or bottom ends the stroke, which then shows only with the next whole one. The 4-pixel
// brush starts 2 pixels up and 2 to the left of the point.
TEST_F(ScratchMask, ABrushPastAnEdgeWrapsRoundOrStopsAtTheFirstIndexOffTheMask) {
    struct Case {
        const char* edge;
        engine::Point point;
        int cleared;
        std::optional<MaskPixel> lowered;
        bool whole;
    };
    const Case cases[] = {
        {"left", {100.5f, 105}, 15, MaskPixel{39, 7}, true},      // the brush's left column ends the row above
        {"right", {119.5f, 105}, 15, MaskPixel{0, 9}, true},      // its right column starts the row below
        {"top", {110, 109.5f}, 0, std::nullopt, false},           // its first pixel lies before the mask
        {"bottom", {110, 100.5f}, 12, MaskPixel{20, 19}, false},  // its last row lies after it
        {"top left", {100.5f, 109.5f}, 0, std::nullopt, false},
        {"top right", {119.5f, 109.5f}, 0, std::nullopt, false},
        // At the bottom left each row reaches round to the one above; the last gets only the mask's last pixel.
        {"bottom left", {100.5f, 100.5f}, 13, MaskPixel{39, 16}, false},
        {"bottom right", {119.5f, 100.5f}, 11, MaskPixel{0, 18}, false},
    };
    for (const Case& stroke : cases) {
        panel_.CreateScratchBitMapWithTexture(engine::Ref<TSYTexture2D>(panel_.GetTexture()), "brush", 255);
        panel_.Scratch(stroke.point.x, stroke.point.y);
        EXPECT_EQ(Cleared(), stroke.cleared) << stroke.edge;
        if (!stroke.lowered) continue;
        EXPECT_EQ(AtMask(Draw(), *stroke.lowered), stroke.whole ? support::kRed : support::kWhite) << stroke.edge;
        panel_.Scratch(110, 105);
        EXPECT_EQ(AtMask(Draw(), *stroke.lowered), support::kRed) << stroke.edge;
    }
}

TEST_F(ScratchMask, AStrokeOffTheMaskChangesNothing) {
    for (const engine::Point point : {engine::Point{99, 105}, {121, 105}, {110, 99}, {110, 111}, {0, 0}}) {
        panel_.Scratch(point.x, point.y);
    }
    EXPECT_EQ(panel_.GetModifiedPixelPercentage(255), 100);
    EXPECT_EQ(Draw().Count(support::kRed), 960 * 640 - kMaskPixels);
}

TEST_F(ScratchMask, DrawingWhileScratchingMakesNoNewTexture) {
    Draw();  // the first frame makes the window's own
    GLuint before = 0;
    glGenTextures(1, &before);
    glDeleteTextures(1, &before);
    for (int frame = 0; frame < 100; ++frame) {
        panel_.Scratch(100.5f + static_cast<float>(frame % 20), 105);
        Draw();
    }
    GLuint after = 0;
    glGenTextures(1, &after);
    glDeleteTextures(1, &after);
    EXPECT_EQ(after, before + 1);      // the driver hands out names in rising order
    EXPECT_EQ(Cleared(), 40 * 4 + 1);  // four whole rows, and the pixel that the first stroke reached round to
}

// Without HD the brush of the plain name is used, and points meet the mask unscaled.
class PlainScratchMask : public ScratchMask {
protected:
    PlainScratchMask() : ScratchMask(false) {}
};

TEST_F(PlainScratchMask, UsesThePlainBrushAtOnePixelAUnit) {
    panel_.Scratch(110, 105);
    EXPECT_EQ(Cleared(), 3);
    panel_.Scratch(139, 105);  // 39 pixels in: the mask is as wide as the texture, 40 pixels
    EXPECT_EQ(Cleared(), 6);
}

}  // namespace
}  // namespace tessaly
