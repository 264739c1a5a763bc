/*
 * Draws text on a test stage and measures where the red and green pixels land, which shows the
 * position of single glyphs. In the "block" font "a" is red and "b" is green, so one picture
 * locates both letters. Rectangles are in layout units with y growing upwards. The label test uses
 * the same measurement on a TrueType text drawn in green.
 */
#include <gmock/gmock.h>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Fonts/TSYTTFLabel.h"
#include "engine/core/String.h"
#include "tests/TSYEngine/Stage.h"

namespace tessaly {
namespace {

using namespace support;
using engine::Rect;

// With the extra spacing of 1, "a" advances 6 and "b" 7, so "ab" is 13 wide. Centring moves the
// text left by 13 / 2 = 6, from 101 to 95, and right alignment by 13, to 88.
TEST(BitmapFonts, HangEachGlyphFromTheTopOfTheLine) {
    Stage stage;
    TSYFontManager font("block", 1);
    const struct {
        const char* text;
        TextAlignment alignment;
        Rect red;
        Rect green;
    } kCases[] = {
        {"ab", TextAlignment::Left, {101, 52, 4, 6}, {106, 54, 4, 6}},
        {"ab", TextAlignment::Center, {95, 52, 4, 6}, {100, 54, 4, 6}},
        {"ab", TextAlignment::Right, {88, 52, 4, 6}, {93, 54, 4, 6}},
        {"\xE9"
         "a",
         TextAlignment::Left,
         {108, 52, 4, 6},
         {100, 54, 4, 6}},  // the last glyph stands in
    };
    for (const auto& each : kCases) {
        // The fraction of 100.9 is dropped, so the glyphs are placed from 100.
        const Picture picture = stage.Draw([&] { font.DrawString(100.9f, 50, each.text, each.alignment); });
        EXPECT_EQ(BoundsOf(picture, kRed), each.red) << each.text;
        EXPECT_EQ(BoundsOf(picture, kGreen), each.green) << each.text;
    }
    EXPECT_EQ(font.getWidthOfString("ab"), 13);
    EXPECT_THAT(stage.Log().MissingAssets(), testing::SizeIs(1));
}

// The space at index 4 lies before the threshold of 10, so the break comes at index 11. The "bbbb"
// then stands 10 units lower than it would on the first line.
TEST(BitmapFonts, BreakLinesAtTheFirstSpacePastTheThreshold) {
    Stage stage;
    TSYFontManager font("block");
    const Picture picture =
        stage.Draw([&] { font.DrawMultipleLineString(10, 100, 50, "aaaa aaaaaa bbbb", TextAlignment::Left); });
    EXPECT_EQ(BoundsOf(picture, kRed), (Rect{101, 52, 51, 6}));
    EXPECT_EQ(BoundsOf(picture, kGreen), (Rect{100, 44, 22, 6}));
}

TEST(BitmapFonts, RunDownwardsWhenVertical) {
    Stage stage;
    const TextureLease page("block_0");
    TSYFontManager font;
    font.InitializeWithFontTexture(page.get(), 0, 0, "block", 0, TextOrientation::Vertical, false);
    // The second call is refused and logged. Had it taken effect, the text would run horizontally
    // with a spacing of 9.
    font.InitializeWithFontTexture(page.get(), 0, 0, "block", 9, TextOrientation::Horizontal, false);
    EXPECT_TRUE(stage.Log().Saw("re-initialize"));
    const Picture picture = stage.Draw([&] { font.DrawString(100, 50, "ab", TextAlignment::Left); });
    // Each glyph is turned a quarter, so its 4 by 6 becomes 6 by 4, and "b" follows 5 units
    // lowered by the advance of "a".
    EXPECT_EQ(BoundsOf(picture, kRed), (Rect{102, 45, 6, 4}));
    EXPECT_EQ(BoundsOf(picture, kGreen), (Rect{104, 41, 6, 4}));
}

TEST(BitmapFonts, SurviveBrokenDescriptors) {
    std::string crowded = "<font>";
    // The root element is left open, so parsing fails at the end, yet the letters read by then are
    // kept. Ids -5 to 194 make up the 200 that fit. The advance is halved for the -hd file, which
    // makes each letter as wide as its id.
    for (int id = -5; id < 300; ++id) crowded += engine::Format(R"(<char id="%d" xadvance="%d"/>)", id, 2 * id);
    Stage stage(960, 640, {{"crowded-hd.fnt", crowded}});
    TSYFontManager absent("absent");
    EXPECT_EQ(absent.getWidthOfString("text"), 0);
    EXPECT_EQ(stage.Draw([&] { absent.DrawString(100, 100, "text"); }).Count(kBlack), 960 * 640);

    const TSYFontManager cutOff("crowded");
    EXPECT_EQ(stage.Log().Count("Parsing failed in FontManager"), 2);
    EXPECT_EQ(cutOff.getWidthOfString("a"), 'a');
    EXPECT_EQ(cutOff.getWidthOfString("\xFA"), 194);  // the 200th letter is the last
}

TEST(TrueTypeLabels, AreCentredColouredTiltedAndHidden) {
    Stage stage;
    TSYTTFLabel label("slab", 30);
    label.setText("HIH");
    label.SetDimensions({120, 50});
    label.SetCenter(240, 160);
    label.SetColorWith(0, 1, 0);
    // Redraws the label in its present state at every call.
    const auto bounds = [&] { return BoundsOf(stage.Draw([&] { label.Draw(); }), kGreen); };

    const Rect upright = bounds();
    EXPECT_NEAR(upright.x + upright.width / 2, 240, 2);
    EXPECT_NEAR(upright.y + upright.height / 2, 160, 4);
    EXPECT_NEAR(upright.height, 21, 3);
    // The cosine of 60 degrees is one half, hence half the height.
    label.setRotationXAxis(-60);
    EXPECT_NEAR(bounds().height, upright.height / 2, 2);
    label.SetVisible(false);
    EXPECT_EQ(bounds(), Rect{});
    // Shown again first, so that the next empty picture can only be due to the empty text.
    label.SetVisible(true);
    label.setText("");
    EXPECT_EQ(bounds(), Rect{});
}

}  // namespace
}  // namespace tessaly
