#pragma once

#include "tools/common/Files.h"
#include "tools/picture/Bitmap.h"

// The installed fonts, named as Pango describes them ("Dosis ExtraBold"). Each function throws when the font is missing
// or lacks a character, and is safe from any thread.
namespace assets::typeface {

inline constexpr const char* kDefault = "Dosis ExtraBold";
inline constexpr int kEmojiSize = 128;

// A line of text as closed polygons, in ems: it starts at x 0 and its baseline is y 0.
struct Shape {
    struct Point {
        double x;
        double y;
    };
    std::vector<std::vector<Point>> contours;
    double width = 0;
    double capitalHeight = 0;
};

// `spacing` is the extra room between letters, in ems.
Shape ShapeOf(const std::string& text, const std::string& font, double spacing = 0);
// About kEmojiSize pixels across, in the middle of a square that leaves `margin` around it.
Bitmap Emoji(const std::string& emoji, int margin);
Path FileOf(const std::string& font);

}  // namespace assets::typeface
