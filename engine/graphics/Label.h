#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Vertex.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// How a text is set. Sizes are pixels.
struct TextStyle {
    std::string font;  // a TrueType file (see FileUtils.h); ".ttf" is added to a name without it
    float size = 12;
    Size box;  // lines wrap at its width and a text too big for it is set smaller; zero fits the box to the text
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Top;

    bool operator==(const TextStyle&) const = default;
};

// A UTF-8 text in a TrueType font, rendered in white into a texture when it is first drawn after a change.
class Label : public Object {
public:
    // A triangle strip.
    using Quad = std::array<Vertex, 4>;

    Label(std::string text, TextStyle style);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    // None when there is nothing to show: an empty text, or a font that cannot be read.
    Texture* GetTexture();
    // The texture's rectangle, centred on the origin.
    Quad GetQuad();

    // Draws the text in white under the current matrix.
    virtual void draw();

private:
    std::string text_;
    TextStyle style_;
    Ref<Texture> texture_;
    bool stale_ = true;
};

}  // namespace engine
