/*
 * Turns a text and its style into a texture on demand and draws it as one quad. The setters only
 * mark the label stale, and GetTexture, which both GetQuad and draw go through, does the
 * rendering, so several changes between two draws cost a single one.
 */
#include "engine/graphics/Label.h"

#include <utility>

#include "engine/graphics/GLState.h"
#include "engine/graphics/TextRenderer.h"

namespace engine {
namespace {

constexpr char kVertexSource[] = R"(
uniform mat4 u_MVPMatrix;
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
})";

constexpr char kFragmentSource[] = R"(
uniform lowp sampler2D u_texture;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

enum Attribute : GLuint { kPosition, kTextureCoordinates };

// One program serves the labels. It is built at first use and never deleted, so its destructor
// does not run at exit.
GLProgram& PlainProgram() {
    static auto& program =
        *new GLProgram(kVertexSource, kFragmentSource, {{"a_position", kPosition}, {"a_texCoord", kTextureCoordinates}},
                       {"u_texture"});
    return program;
}

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

void Label::SetText(const std::string& text) {
    // An equal text keeps the texture, so setting the same value in each frame renders nothing.
    if (text == text_) return;
    text_ = text;
    stale_ = true;
}

void Label::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    stale_ = true;
}

Texture* Label::GetTexture() {
    // The flag is cleared before rendering, so a text that gives no image is not tried again until
    // the text or style changes.
    if (std::exchange(stale_, false)) {
        auto image = RenderText(text_, style_);
        texture_ = image ? MakeRef<Texture>(std::move(*image)) : nullptr;
    }
    return texture_.get();
}

Label::Quad Label::GetQuad() {
    const Texture* texture = GetTexture();
    if (!texture) return {};

    // On whole pixels, so that a text of odd size is as sharp as any other.
    const int halfWidth = texture->PixelWidth() / 2;
    const int halfHeight = texture->PixelHeight() / 2;
    const auto corner = [&](float u, float v) {
        // A texture 5 wide has a halfWidth of 2, and x runs from -2 to 3 rather than from -2.5 to
        // 2.5.
        const float x = u * texture->PixelWidth() - halfWidth;
        // v runs down the image and y runs up: at a height of 5, v = 0 gives y = 2 and v = 1 gives
        // y = -3.
        const float y = halfHeight - v * texture->PixelHeight();
        return Vertex{{x, y, 0}, {255, 255, 255, 255}, {u, v}};
    };
    return {corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 0)};
}

void Label::draw() {
    Texture* texture = GetTexture();
    if (!texture || !PlainProgram().Use()) return;

    const Quad quad = GetQuad();
    gl::BindTexture(texture->Name());
    gl::EnableAttributeArrays(1U << kPosition | 1U << kTextureCoordinates);
    // Both pointers lead into quad in client memory, so no vertex buffer may be bound, and quad
    // has to live until glDrawArrays has read it.
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quad[0].position);
    glVertexAttribPointer(kTextureCoordinates, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quad[0].textureCoordinates);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, quad.size());
}

}  // namespace engine
