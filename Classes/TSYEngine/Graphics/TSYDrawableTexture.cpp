#include "TSYEngine/Graphics/TSYDrawableTexture.h"

#include <array>
#include <utility>

#include "TSYEngine/Graphics/TSYShaderCache.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/MatrixStack.h"

namespace tessaly {
namespace {

// In triangle-strip order: the picture's lower left, lower right, upper left and upper right.
using Corners = std::array<engine::Point, 4>;

// Draws each corner in by half of what its two edges lose.
Corners Skewed(const Corners& corners, engine::Size size, const TSYSkewParams& skew) {
    const float bottom = (1 - skew.bottom) * size.width / 2;
    const float top = (1 - skew.top) * size.width / 2;
    const float left = (1 - skew.left) * size.height / 2;
    const float right = (1 - skew.right) * size.height / 2;
    return {corners[0] + engine::Point{bottom, left}, corners[1] + engine::Point{-bottom, right},
            corners[2] + engine::Point{top, -left}, corners[3] + engine::Point{-top, -right}};
}

Corners Positions(const TSYQuad& quad) {
    const engine::Size size{quad.source.width * quad.scaleX, quad.source.height * quad.scaleY};
    engine::Point from = quad.offset;
    engine::Point to = from + engine::Point{size.width, size.height};
    if (quad.flipHorizontal) std::swap(from.x, to.x);
    if (quad.flipVertical) std::swap(from.y, to.y);
    const Corners corners{from, {to.x, from.y}, {from.x, to.y}, to};
    return quad.skew && !quad.flipHorizontal && !quad.flipVertical ? Skewed(corners, size, *quad.skew) : corners;
}

Corners TextureCoordinates(const TSYQuad& quad, const engine::Texture& texture) {
    const auto width = static_cast<float>(texture.PixelWidth());
    const auto height = static_cast<float>(texture.PixelHeight());
    const engine::Rect& source = quad.source;
    const float left = source.x / width;
    const float top = source.y / height;
    const float right = (source.x + (quad.rotated ? source.height : source.width)) / width;
    const float bottom = (source.y + (quad.rotated ? source.width : source.height)) / height;
    if (quad.rotated) return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

// The corners go in clip space, so that a frame of sprites changes no uniform from one to the next.
void DrawStrip(engine::GLProgram& program, GLuint firstArray, engine::Texture& texture, const TSYQuad& quad) {
    if (texture.IsEmpty() || !program.UseInClipSpace()) return;
    engine::gl::BindTexture(texture.Name());

    std::array<std::array<float, 4>, 4> positions;
    const Corners corners = Positions(quad);
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        positions[corner] = engine::matrix::ToClipSpace(corners[corner].x, corners[corner].y);
    }
    const Corners coordinates = TextureCoordinates(quad, texture);
    const std::array colors{quad.color, quad.color, quad.color, quad.color};
    glVertexAttribPointer(firstArray, 4, GL_FLOAT, GL_FALSE, 0, positions.data());
    glVertexAttribPointer(firstArray + 1, 4, GL_FLOAT, GL_FALSE, 0, colors.data());
    glVertexAttribPointer(firstArray + 2, 2, GL_FLOAT, GL_FALSE, 0, coordinates.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

void TSYDrawableTexture::SetShaderProgram() const {
    texture_.SetProgram(TSYShaderCache::sharedShaderCache().getShader());
}

void TSYDrawableTexture::SetScratchShaderProgram() const {
    texture_.SetProgram(TSYShaderCache::sharedShaderCache().getScratchShader());
}

void TSYDrawableTexture::drawStretchedTextureAtPosition(const TSYQuad& quad) const {
    // The scratch shader reads other arrays, so a texture that carries it is drawn plainly by the framework's.
    const TSYShaderCache& shaders = TSYShaderCache::sharedShaderCache();
    engine::GLProgram* program = texture_.Program();
    if (!program || program == shaders.getScratchShader()) program = shaders.getShader();
    TSYShaderCache::EnableVertexAtributes(TSYShaderCache::kArrays);
    DrawStrip(*program, TSYShaderCache::kFirstArray, texture_, quad);
}

// Whatever the texture's own program: a shader reset gives every cached texture the plain one.
void TSYDrawableTexture::drawScratchStretchedTextureAtPosition(const TSYQuad& quad, GLuint maskTexture) const {
    engine::GLProgram& program = *TSYShaderCache::sharedShaderCache().getScratchShader();
    TSYShaderCache::EnableVertexAtributes(TSYShaderCache::kScratchArrays);
    engine::gl::BindTexture(maskTexture, 1);
    DrawStrip(program, TSYShaderCache::kFirstScratchArray, texture_, quad);
}

}  // namespace tessaly
