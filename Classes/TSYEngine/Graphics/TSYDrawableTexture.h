#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/graphics/Texture.h"

namespace tessaly {

// The length of each edge of a skewed quad, as a fraction of its full length.
struct TSYSkewParams {
    float left = 1;
    float right = 1;
    float top = 1;
    float bottom = 1;
};

// A rectangle of a texture, and how to draw it under the current matrix.
struct TSYQuad {
    engine::Rect source;   // texture pixels, y downwards; the width and height are the upright picture's
    engine::Point offset;  // of the lower left corner, in pixels
    float scaleX = 1;
    float scaleY = 1;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool rotated = false;               // the picture lies turned clockwise by 90 degrees in the texture
    engine::Color color;                // premultiplied
    std::optional<TSYSkewParams> skew;  // ignored with a flip
};

// An engine texture seen as something that the framework's shaders draw. It does not own the texture.
class TSYDrawableTexture {
public:
    explicit TSYDrawableTexture(engine::Texture& texture) : texture_(texture) {}

    void SetShaderProgram() const;
    void SetScratchShaderProgram() const;

    void drawStretchedTextureAtPosition(const TSYQuad& quad) const;
    // The same, multiplied by the alpha of a mask that covers the whole texture.
    void drawScratchStretchedTextureAtPosition(const TSYQuad& quad, GLuint maskTexture) const;

private:
    engine::Texture& texture_;
};

}  // namespace tessaly
