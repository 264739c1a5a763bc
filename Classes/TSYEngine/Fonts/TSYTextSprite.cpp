/*
 * Draws the label's whole texture from the first corner of the label's quad, and does not even
 * fetch the texture unless the alpha is above 0.
 */
#include "TSYEngine/Fonts/TSYTextSprite.h"

#include "TSYEngine/Graphics/TSYDrawableTexture.h"

namespace tessaly {

void TSYTextSprite::draw() {
    engine::Texture* texture = color_.alpha > 0 ? GetTexture() : nullptr;
    if (!texture) return;
    const auto width = static_cast<float>(texture->PixelWidth());
    const auto height = static_cast<float>(texture->PixelHeight());
    TSYQuad quad;
    quad.source = {0, 0, width, height};
    const engine::Vertex lowerLeft = GetQuad().front();
    quad.offset = {lowerLeft.position[0], lowerLeft.position[1]};
    // Red 1 at alpha 0.5 goes out as red 0.5.
    quad.color = color_.Premultiplied();
    TSYDrawableTexture(*texture).drawStretchedTextureAtPosition(quad);
}

}  // namespace tessaly
