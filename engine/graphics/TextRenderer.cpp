#include "engine/graphics/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/graphics/FontFace.h"

namespace engine {
namespace {

constexpr float kLineSpacing = 1.25F;  // of the font size
constexpr float kSmallestSize = 6;
constexpr float kLargestSize = 512;
constexpr float kShrinkStep = 0.94F;

// A text broken into lines at one font size.
struct Block {
    std::vector<std::u32string_view> lines;
    int lineHeight = 0;
    int width = 0;

    int Height() const { return lineHeight * static_cast<int>(lines.size()); }
};

// Where the first line ends: at a line feed, or at the last space that lets it fit. A width of 0 is no limit.
std::size_t EndOfLine(FontFace& face, std::u32string_view text, int width) {
    std::u32string_view line = text.substr(0, text.find(U'\n'));
    while (width > 0 && face.Measure(line) > width && line.rfind(U' ') != line.npos) {
        line = line.substr(0, line.rfind(U' '));
    }
    return line.size();
}

Block BreakIntoLines(FontFace& face, std::u32string_view text, float size, int width) {
    face.SetSize(size);
    Block block;
    block.lineHeight = static_cast<int>(std::ceil(size * kLineSpacing));
    while (!text.empty()) {
        const std::size_t end = EndOfLine(face, text, width);
        block.width = std::max(block.width, face.Measure(block.lines.emplace_back(text.substr(0, end))));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return block;
}

Block FitIntoBox(FontFace& face, std::u32string_view text, float size, int width, int height) {
    for (;; size *= kShrinkStep) {
        Block block = BreakIntoLines(face, text, size, width);
        const bool fits = (width == 0 || block.width <= width) && (height == 0 || block.Height() <= height);
        if (fits || size <= kSmallestSize) return block;
    }
}

// Both alignments count 0, 1 and 2 halves of the room that is left over.
template <typename Alignment>
int Align(Alignment alignment, int room) {
    return room * static_cast<int>(alignment) / 2;
}

// Also turns a value that is not a number into the lower limit.
float Limit(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

std::optional<Image> RenderText(std::string_view text, const TextStyle& style) {
    if (text.empty()) return std::nullopt;
    FontFace* face = FontFace::Find(style.font.ends_with(".ttf") ? style.font : style.font + ".ttf");
    if (!face) return std::nullopt;

    const std::u32string characters = DecodeUtf8(text);
    const int boxWidth = static_cast<int>(Limit(style.box.width, 0, Image::kMaxSide));
    const int boxHeight = static_cast<int>(Limit(style.box.height, 0, Image::kMaxSide));
    const Block block = FitIntoBox(*face, characters, Limit(style.size, 1, kLargestSize), boxWidth, boxHeight);

    Image image;
    image.width = boxWidth > 0 ? boxWidth : std::min(block.width, Image::kMaxSide);
    image.height = boxHeight > 0 ? boxHeight : std::min(block.Height(), Image::kMaxSide);
    image.pixels.resize(image.width * image.height * Image::kBytesPerPixel);

    // Capitals and digits stand in the middle of their line.
    int baseline = Align(style.vertical, image.height - block.Height()) + (block.lineHeight + face->CapHeight()) / 2;
    for (const std::u32string_view line : block.lines) {
        face->Paint(line, Align(style.horizontal, image.width - face->Measure(line)), baseline, image);
        baseline += block.lineHeight;
    }
    return image;
}

}  // namespace engine
