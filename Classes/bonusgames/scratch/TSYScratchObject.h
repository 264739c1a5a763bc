#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "engine/graphics/Image.h"

namespace tessaly {

// A sprite that the finger scratches away. A mask of one byte per texture pixel (255 untouched, 0 cleared) multiplies
// the sprite's colour in the scratch shader, so cleared places show what lies beneath. The mask covers the whole
// texture, so the sprite's frame should have its sheet to itself.
class TSYScratchObject : public TSYBasicObject {
public:
    TSYScratchObject() = default;
    TSYScratchObject(const TSYScratchObject&) = delete;
    TSYScratchObject& operator=(const TSYScratchObject&) = delete;
    TSYScratchObject(TSYScratchObject&&) = delete;
    TSYScratchObject& operator=(TSYScratchObject&&) = delete;
    ~TSYScratchObject() override;

    // Takes the texture, fills the mask and loads the brush: the green of the PNG "<brush>.png" ("<brush>-hd.png" on
    // HD displays) is ANDed into the mask, so it is 0 where it clears and 255 where it leaves the mask alone.
    void CreateScratchBitMapWithTexture(engine::Ref<TSYTexture2D> texture, const std::string& brushName,
                                        std::uint8_t fill);

    // Lowers the mask under the brush centred on the point, in layout units. The brush is cut at the mask's edges.
    void Scratch(float x, float y, std::uint8_t unused = 0);
    // The share of mask bytes that equal the value, from 0 to 100.
    float GetModifiedPixelPercentage(std::uint8_t value) const;

    // Uploads the mask again; Draw does it by itself when the mask changed.
    void ResetScratchTexture();
    // For a new GL context: the mask again, and the scratch shader on the texture.
    void ResetScratchShader();

    void Draw() override;

protected:
    void DrawQuad(const TSYDrawableTexture& texture, const TSYQuad& quad) override;

private:
    // The GL name of the mask, made in one context and deleted only in it.
    struct MaskTexture {
        GLuint name = 0;
        int context = 0;
    };

    void MakeMaskTexture();
    void DeleteMaskTexture();

    int maskWidth_ = 0;
    int maskHeight_ = 0;
    std::vector<std::uint8_t> mask_;  // the top row first, like the texture's image
    bool dirty_ = false;
    MaskTexture maskTexture_;
    engine::Image brush_;
};

}  // namespace tessaly
