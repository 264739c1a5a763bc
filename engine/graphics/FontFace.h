#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Image.h"

struct FT_FaceRec_;

namespace engine {

// A TrueType font, read once and kept for the whole run. Sizes are pixels. Game thread only.
class FontFace {
public:
    // None when the file cannot be read, which is logged the first time.
    static FontFace* Find(const std::string& file);

    void SetSize(float size);
    // The height of a capital letter at the current size.
    int CapHeight();
    int Measure(std::u32string_view line);
    // Paints the line in white from the pen position on its baseline, cut to the image.
    void Paint(std::u32string_view line, int x, int baseline, Image& image);

private:
    explicit FontFace(std::string bytes);
    // Calls back with each glyph loaded and its distance from the line's start, and returns the line's width.
    template <typename Visitor>
    int ForEachGlyph(std::u32string_view line, int loadFlags, Visitor visit);

    std::string bytes_;  // FreeType reads from these for as long as the face lives
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face_;
};

}  // namespace engine
