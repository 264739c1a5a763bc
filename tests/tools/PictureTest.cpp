/*
 * Checks how SVG sources become pictures: PNG storage, sheet descriptions, packing, labels, emoji,
 * fonts and the preview. Tests write small sources into the fixture's folder. Some then build the
 * project and read the packaged files, while others take frames straight from Draw and look at
 * their boxes and pixels. The expected numbers follow from the inline sources, so the two must
 * change together.
 */
#include <arpa/inet.h>
#include <zlib.h>

#include "tests/tools/Studio.h"
#include "tools/picture/Packer.h"
#include "tools/project/Preview.h"
#include "tools/source/Kit.h"

namespace {

using Pictures = Studio;

// Alpha is in the top byte, then red, green and blue, so both colours here are opaque.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

std::vector<assets::Frame> Draw(const std::string& file) {
    std::vector<assets::Frame> frames;
    for (const auto& source : assets::Kit().Read(file)) frames.push_back(assets::DrawFrame(source));
    return frames;
}

// Each row of the picture as stored, its filter byte first.
std::string StoredRows(const std::string& png) {
    std::string packed;
    // Chunks follow the 8-byte signature, each with a 4-byte length, a 4-byte type, its data and a
    // 4-byte checksum, hence the 12 below. The header chunk has 13 bytes of data, so the next one
    // starts at 8 + 13 + 12 = 33.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const auto length = static_cast<std::size_t>(ntohl(*reinterpret_cast<const std::uint32_t*>(&png[at])));
        // The image data may be split over several chunks, but it is one zlib stream and unpacks
        // only when joined.
        if (png.compare(at + 4, 4, "IDAT") == 0) packed += png.substr(at + 8, length);
        at += length + 12;
    }
    std::string rows(1 << 16, '\0');
    // Goes in as the room available and comes back as the bytes unpacked. A picture with more than
    // 65536 bytes of rows would fail the expectation below.
    uLongf size = rows.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                         packed.size()),
              Z_OK);
    rows.resize(size);
    return rows;
}

// The game decodes rows without filters fastest; an opaque picture needs no alpha, and the rest is unpremultiplied.
TEST_F(Pictures, PicturesAreStoredUnfilteredAndUnpremultiplied) {
    const auto draw = [](double alpha) {
        assets::Bitmap bitmap(2, 2);
        bitmap.Draw([alpha](cairo_t* context) {
            cairo_set_source_rgba(context, 1, 0.5, 0, 1);
            cairo_paint(context);
            // Replaces the pixel together with its alpha. The default operator would blend the
            // blue over the orange and leave the picture opaque.
            cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgba(context, 0, 0, 1, alpha);
            cairo_rectangle(context, 1, 1, 1, 1);
            cairo_fill(context);
        });
        return bitmap.Png();
    };
    // An opaque row is a zero filter byte and two pixels of three bytes, 7 in all. The lengths are
    // given because the strings contain zeros, which would otherwise end them.
    EXPECT_EQ(StoredRows(draw(1)), std::string("\0\xff\x80\0\xff\x80\0", 7) + std::string("\0\xff\x80\0\0\0\xff", 7));
    // With alpha a row takes 1 + 2 * 4 = 9 bytes. The half-transparent blue must still read ff;
    // premultiplied, it would be about half that.
    EXPECT_EQ(StoredRows(draw(0.5)),
              std::string("\0\xff\x80\0\xff\xff\x80\0\xff", 9) + std::string("\0\xff\x80\0\xff\0\0\xff\x80", 9));
}

TEST_F(Pictures, ASheetDescribesTrimmedPinnedAndRotatedFrames) {
    WriteSvg("sheets/hud/a.svg", R"(<sheet size="128x64"/>
        <frame name="hud/dot"><rect x="101" y="50" width="8" height="4"/></frame>
        <frame name="hud/bar" size="40x6" origin="centre" pin="20 10" rotated="yes" trim="no"/>)");
    WriteSvg("sheets/hud/b.svg", R"(<texture name="brush" size="4x4"/>)");
    Build();
    // Comparing parsed values ignores spacing and the order of keys. The dot spans 101 to 109
    // across, but its box runs from 100 to 110, out to even numbers; 50 and 4 are even already.
    // The rotated bar keeps its upright size of 40 by 6 in the description.
    EXPECT_EQ(assets::ParseJson(Packaged("hud-hd.json")), assets::ParseJson(R"({"frames": [
        {"filename": "hud/dot.png", "frame": {"x": 0, "y": 0, "w": 10, "h": 4}, "rotated": false,
         "spriteSourceSize": {"x": 100, "y": 50, "w": 10, "h": 4}, "sourceSize": {"w": 960, "h": 640}},
        {"filename": "hud/bar.png", "frame": {"x": 20, "y": 10, "w": 40, "h": 6}, "rotated": true,
         "spriteSourceSize": {"x": 0, "y": 0, "w": 40, "h": 6}, "sourceSize": {"w": 40, "h": 6}}],
        "meta": {"image": "hud-hd.png", "size": {"w": 128, "h": 64}}})"));
    EXPECT_THAT(Packaged("brush-hd.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(Pictures, EveryPackedFrameIsWholeAndRingedByItsOwnEdge) {
    // The rectangles are larger than the frames and so fill them, which lets one pixel stand for a
    // whole frame. The red value is the frame's index, so a neighbour that spills over shows up.
    const auto frames = Draw(WriteSvg("s.svg", R"svg(
        <frame name="pinned" size="30x30" pin="41 21"><rect width="30" height="30" fill="#fff"/></frame>
        <frame name="f" frames="80" size="{floor(3 + 60 * rand(i))}x{floor(3 + 60 * rand(i + 0.5))}">
          <rect width="99" height="99" fill="rgb({i}, 9, 9)"/>
        </frame>)svg"));
    const assets::Atlas atlas = assets::Pack(frames);
    const assets::Box whole{0, 0, atlas.texture.Width(), atlas.texture.Height()};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const assets::Box& place = atlas.places[i];
        ASSERT_TRUE(whole.Contains(place));
        // Starts one pixel before the place to take in the ring, and is clamped because a place
        // may touch the sheet's edge.
        for (int y = std::max(place.y - 1, 0); y <= std::min(place.Bottom(), whole.height - 1); ++y) {
            for (int x = std::max(place.x - 1, 0); x <= std::min(place.Right(), whole.width - 1); ++x) {
                ASSERT_EQ(atlas.texture.At(x, y), frames[i].pixels.At(0, 0)) << frames[i].name;
            }
        }
    }
}

TEST_F(Pictures, ARotatedFrameHasItsLowerLeftCornerFirstAndEqualFramesShareAPlace) {
    const assets::Atlas atlas = assets::Pack(Draw(WriteSvg("s.svg", R"(
        <frame name="f" frames="2" size="8x4" rotated="yes">
          <rect width="8" height="4" fill="#00f"/><rect y="3" width="1" height="1" fill="#f00"/>
        </frame>)")));
    // A sheet of 4 by 8 has room for just one turned 8 by 4 frame, so both equal frames must lie
    // in the same place.
    EXPECT_EQ(std::pair(atlas.texture.Width(), atlas.texture.Height()), std::pair(4, 8));
    // The red dot is at the lower left of the upright frame; a clockwise turn brings it to the top
    // left.
    EXPECT_EQ(atlas.texture.At(0, 0), kRed);
}

TEST_F(Pictures, LabelsFitTheirWidthAndEmojiKeepTheirColour) {
    const auto frames = Draw(WriteSvg("s.svg", R"svg(
        <frame name="l"><label x="480" y="320" size="90" fit="200" fill="down(#f00, #00f)">HEHEHEH</label></frame>
        <frame name="e" origin="centre"><emoji size="100" outline="#00f" outline-width="8">🔴</emoji></frame>)svg"));
    const assets::Box& label = frames[0].box;
    EXPECT_NEAR(label.width, 196, 5);
    // Dividing by 2.0 keeps the half pixel of an odd width.
    EXPECT_NEAR(label.x + label.width / 2.0, 480, 2);
    EXPECT_NEAR(label.y + label.height / 2.0, 320, 2);

    const assets::Bitmap& emoji = frames[1].pixels;
    // The shift leaves alpha and red. Anything above 0xffc0 has full alpha and a red above 0xc0,
    // so the emoji was not painted in the outline's blue.
    EXPECT_GT(emoji.At(emoji.Width() / 2, emoji.Height() / 2) >> 16, 0xffc0u);
    // Five pixels in from the left still falls within the outline, which is 8 wide.
    EXPECT_EQ(emoji.At(5, emoji.Height() / 2), kBlue);
}

TEST_F(Pictures, AFontMovesInWholeUnitsCentresItsCapitalsAndEndsWithTheFallback) {
    WriteSvg("fonts/f.svg", R"(<font name="f" size="33" line="40" characters="?H ," outline="#000"/>
                               <truetype name="Slab" font="Roboto Slab Bold"/>)");
    Build();
    const auto font = assets::Element::Load(folder.Write("f.fnt", Packaged("f-hd.fnt")));
    // One element for the line and one for each of the four characters, the space among them.
    ASSERT_EQ(font.children.size(), 5u);
    EXPECT_EQ(font.children[0].Number("lineHeight"), 40);
    // The middle of a 40 line is 20, so the glyph's own middle must be within 1 of that.
    EXPECT_NEAR(font.children[1].Number("yoffset") + font.children[1].Number("height") / 2, 20, 1);
    // The question mark comes first in the source but must be written last.
    EXPECT_EQ(font.children.back().Number("id"), '?');
    for (std::size_t i = 1; i < font.children.size(); ++i) {
        EXPECT_GT(font.children[i].Number("xadvance"), 0);
        for (const char* name : {"x", "y", "width", "height", "xoffset", "yoffset", "xadvance"}) {
            // Offsets may be negative: -3 % 2 is -1, so an odd one fails there too.
            EXPECT_EQ(static_cast<int>(font.children[i].Number(name)) % 2, 0) << name;
        }
    }
    EXPECT_FALSE(Packaged("f_0-hd.png").empty());
    EXPECT_FALSE(Packaged("Slab.ttf").empty());
}

TEST_F(Pictures, ThePreviewComposesFramesWhereTheGameShowsThem) {
    WriteSvg("sheets/s.svg", R"(<frame name="placed"><rect x="10" y="20" width="2" height="2" fill="#f00"/></frame>
                                <frame name="tight" size="2x2"><rect width="2" height="2" fill="#00f"/></frame>)");
    const assets::Bitmap screen = assets::Preview(
        folder / "assets", {{"sheets/s"}, {}, {"placed", "tight@100,200"}, ""}, assets::Cache(folder / "cache"));
    // The screen adds 88 across and nothing down: what is drawn at 10, 20 shows at 98, 20, and a
    // frame sent to 100, 200 covers 188, 200.
    EXPECT_EQ(screen.At(88 + 10, 20), kRed);
    EXPECT_EQ(screen.At(88 + 100, 200), kBlue);
}

}  // namespace
