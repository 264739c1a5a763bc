/*
 * Draws a bitmap font by treating characters as small pictures: a character becomes a frame
 * holding one label, Pack joins the frames into a page, and a descriptor says where the glyphs lie
 * and how far the pen moves. The character string, the frames, the advances and the atlas's places
 * run in parallel, so an index must mean the same glyph in all four.
 */
#include "tools/picture/Font.h"

#include <cmath>

#include "tools/common/Text.h"
#include "tools/picture/Packer.h"
#include "tools/picture/Typeface.h"

namespace assets {
namespace {

struct Glyph {
    Frame frame;
    int advance = 0;
};

// The game shows a font's last glyph for any character that it lacks, so the question mark goes last.
std::string Characters(const Element& font) {
    std::string characters = font.Get("characters");
    if (characters.empty()) {
        for (char c = ' '; c <= '~'; ++c) characters += c;
    }
    // Removing the question mark first keeps it from being drawn twice: "A?B" becomes "AB?".
    std::erase(characters, '?');
    return characters + '?';
}

// The room around the line box on a glyph's canvas.
int Margin(const Element& font) {
    return RoundUpToUnit(static_cast<int>(font.Number("size") / 2));
}

Glyph DrawGlyph(const Element& font, char character) {
    const std::string text = character == '0' ? font.Get("zero", "0") : std::string(1, character);
    const double size = font.Number("size");
    const double line = font.Number("line");
    const auto shape = typeface::ShapeOf(text, font.Get("font", typeface::kDefault));
    // The pen moves in whole units; the letter sits in the middle of its step.
    const double width = shape.width * size * font.Number("stretch", 1) + font.Number("spacing");
    // Halving, rounding and doubling gives an even number of pixels: a width of 15.2 becomes 2 * 8
    // = 16.
    const int advance = 2 * static_cast<int>(std::lround(width / 2));

    Element label{"label", font.attributes, {{.text = text}}, "", font.place};
    // Spacing is already part of the advance, so the label is laid out as the bare letter that was
    // measured.
    std::erase_if(label.attributes, [](const auto& each) { return each.first == "spacing"; });
    label.Set("x", ToText(advance / 2.0));
    label.Set("y", ToText(line / 2));

    const int margin = Margin(font);
    // The font's own children come before the label and are therefore painted beneath the letter.
    Element frame{"frame", {{"name", text}}, font.children, "", font.place};
    frame.Set("size", ToText(advance + 2 * margin) + 'x' + ToText(line + 2 * margin));
    // This makes (0, 0) the corner of the line box, with room around it for outlines and shadows
    // to spill into.
    frame.Set("origin", ToText(margin) + ' ' + ToText(margin));
    frame.children.push_back(std::move(label));
    return {DrawFrame(frame), advance};
}

}  // namespace

Files DrawFont(const Element& font) {
    const std::string characters = Characters(font);
    std::vector<Frame> frames;
    std::vector<int> advances;
    for (const char character : characters) {
        Glyph glyph = DrawGlyph(font, character);
        frames.push_back(std::move(glyph.frame));
        advances.push_back(glyph.advance);
    }
    const Atlas atlas = Pack(frames);

    Element descriptor{"font", {}, {{"common", {{"lineHeight", ToText(font.Number("line"))}}}}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Box& place = atlas.places[i];
        // The frames are trimmed, so the offsets say where the ink begins: with a margin of 20 and
        // ink from 18, xoffset is -2.
        descriptor.children.push_back({"char",
                                       {{"id", ToText(characters[i])},
                                        {"x", ToText(place.x)},
                                        {"y", ToText(place.y)},
                                        {"width", ToText(place.width)},
                                        {"height", ToText(place.height)},
                                        {"xoffset", ToText(frames[i].box.x - Margin(font))},
                                        {"yoffset", ToText(frames[i].box.y - Margin(font))},
                                        {"xadvance", ToText(advances[i])}}});
    }
    const std::string name = font.Get("name");
    return {{name + "_0-hd.png", atlas.texture.Png()}, {name + "-hd.fnt", descriptor.Xml() + '\n'}};
}

}  // namespace assets
