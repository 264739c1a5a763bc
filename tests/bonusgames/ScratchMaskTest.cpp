#include <gmock/gmock.h>

#include "TSYEngine/Application/EngineUtils.h"
#include "bonusgames/scratch/TSYScratchObject.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Zip.h"

namespace tessaly {
namespace {

using support::Picture;

// A 20 by 10 unit panel (40 by 20 pixels on HD) with its lower left corner at (100, 100).
constexpr engine::Point kCorner{100, 100};
constexpr int kMaskPixels = 40 * 20;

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

// Cut at every edge and corner, it opens only what lies on the mask, and shows on the very next frame.
TEST_F(ScratchMask, ABrushAtAnEdgeOrCornerIsCutThereAndShowsAtOnce) {
    struct Case {
        engine::Point point;
        int cleared;
        engine::Point opened;
    };
    const Case cases[] = {
        {{100.5f, 105}, 11, {100.2f, 105}},  // left: a column of the brush is off the mask
        {{119.9f, 105}, 12, {119.8f, 105}},  // right: one is, and does not wrap round to the next row
        {{110, 109.8f}, 7, {110, 109.8f}},   // top: two rows are
        {{110, 100.1f}, 12, {110, 100.2f}},  // bottom: one is
        // At a corner both are cut; a brush column off the left starts before the row does.
        {{100.5f, 109.8f}, 5, {100.2f, 109.8f}},  // top left
        {{119.9f, 109.8f}, 6, {119.8f, 109.8f}},  // top right
        {{100.5f, 100.1f}, 9, {100.2f, 100.2f}},  // bottom left
        {{119.9f, 100.1f}, 9, {119.8f, 100.2f}},  // bottom right
    };
    for (const Case& stroke : cases) {
        panel_.CreateScratchBitMapWithTexture(engine::Ref<TSYTexture2D>(panel_.GetTexture()), "brush", 255);
        panel_.Scratch(stroke.point.x, stroke.point.y);
        EXPECT_EQ(Cleared(), stroke.cleared) << stroke.point.x << ", " << stroke.point.y;
        EXPECT_EQ(At(Draw(), stroke.opened), support::kRed) << stroke.point.x << ", " << stroke.point.y;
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
    EXPECT_EQ(after, before + 1);  // the driver hands out names in rising order
    EXPECT_EQ(Cleared(), 40 * 4);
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
