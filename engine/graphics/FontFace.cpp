/*
 * Loads fonts through FreeType, and measures and paints single lines of text with them. Measuring
 * and painting share one walk over the characters, so both place glyphs by the same advances. A
 * face is shared by all who ask for the same file and keeps the last size set, so set the size
 * before measuring or painting.
 */
#include "engine/graphics/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

// FreeType counts in sixty-fourths of a pixel.
constexpr int kSubpixels = 64;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

void PaintGlyph(const FT_Bitmap& glyph, int left, int top, Image& image) {
    const int right = std::min(image.width, left + static_cast<int>(glyph.width));
    // The limits are cut to the image here and the starts below, so a glyph partly or wholly
    // outside paints just what fits.
    const int bottom = std::min(image.height, top + static_cast<int>(glyph.rows));
    for (int y = std::max(0, top); y < bottom; ++y) {
        for (int x = std::max(0, left); x < right; ++x) {
            std::uint8_t* pixel = &image.pixels[(y * image.width + x) * Image::kBytesPerPixel];
            // Rows are pitch bytes apart, which may differ from the glyph's width.
            const std::uint8_t coverage = glyph.buffer[(y - top) * glyph.pitch + x - left];
            // Equal values in all four channels are premultiplied white. The larger coverage wins,
            // so overlapping glyphs do not erase each other.
            std::fill_n(pixel, Image::kBytesPerPixel, std::max(*pixel, coverage));
        }
    }
}

}  // namespace

FontFace* FontFace::Find(const std::string& file) {
    static auto& faces = *new std::map<std::string, std::unique_ptr<FontFace>>;
    // A font that failed keeps its entry, so later calls neither read the file nor log again.
    auto& face = faces[file];
    if (!face) {
        face.reset(new FontFace(files::Read(file).value_or("")));
        if (!face->face_) LogMissingAsset("Cannot read the font %s", file.c_str());
    }
    return face->face_ ? face.get() : nullptr;
}

FontFace::FontFace(std::string bytes) : bytes_(std::move(bytes)), face_(nullptr, FT_Done_Face) {
    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
    if (FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(bytes_.size()), 0, &face) == 0) face_.reset(face);
}

template <typename Visitor>
int FontFace::ForEachGlyph(std::u32string_view line, int loadFlags, Visitor visit) {
    FT_Pos pen = 0;
    for (const char32_t character : line) {
        // A character that fails to load is skipped and adds no width.
        if (FT_Load_Char(face_.get(), character, loadFlags | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) continue;
        // Positions round to the nearest pixel and the width rounds up: a pen at 65 sixty-fourths
        // gives offset 1 but width 2.
        visit(*face_->glyph, static_cast<int>((pen + kSubpixels / 2) / kSubpixels));
        pen += face_->glyph->advance.x;
    }
    return static_cast<int>((pen + kSubpixels - 1) / kSubpixels);
}

void FontFace::SetSize(float size) {
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel; 12.5 is passed
    // as 800.
    FT_Set_Char_Size(face_.get(), 0, static_cast<FT_F26Dot6>(size * kSubpixels), 0, 0);
}

int FontFace::CapHeight() {
    FT_Pos height = 0;
    ForEachGlyph(U"H", FT_LOAD_DEFAULT, [&](const FT_GlyphSlotRec& glyph, int) { height = glyph.metrics.height; });
    return static_cast<int>(height / kSubpixels);
}

int FontFace::Measure(std::u32string_view line) {
    return ForEachGlyph(line, FT_LOAD_DEFAULT, [](const FT_GlyphSlotRec&, int) {});
}

void FontFace::Paint(std::u32string_view line, int x, int baseline, Image& image) {
    ForEachGlyph(line, FT_LOAD_RENDER, [&](const FT_GlyphSlotRec& glyph, int offset) {
        // Index 0 is the font's own glyph for missing characters; it is still painted.
        if (glyph.glyph_index == 0) LogMissingAsset("A character is missing from the font %s", face_->family_name);
        // bitmap_top counts upwards from the baseline, while image rows count downwards.
        PaintGlyph(glyph.bitmap, x + offset + glyph.bitmap_left, baseline - glyph.bitmap_top, image);
    });
}

}  // namespace engine
