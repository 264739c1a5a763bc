/*
 * Wears away a byte mask under a brush and draws the sprite through it.
 * CreateScratchBitMapWithTexture has to come first, since it sizes the mask; before that the mask
 * is empty and scratching changes nothing. Scratch writes to memory only and sets dirty_, Draw
 * uploads the mask when needed, and DrawQuad passes its GL name to the shader. The copy in memory
 * is the master, so the GL texture can be rebuilt from it after a context is lost.
 */
#include "bonusgames/scratch/TSYScratchObject.h"

#include <algorithm>
#include <cmath>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "engine/core/Log.h"
#include "engine/graphics/GLState.h"

namespace tessaly {
namespace {

float PixelsPerUnit() {
    return EngineUtils::GetInstance().getIsHDDisplay() ? 2.0f : 1.0f;
}

}  // namespace

TSYScratchObject::~TSYScratchObject() {
    DeleteMaskTexture();
}

void TSYScratchObject::CreateScratchBitMapWithTexture(engine::Ref<TSYTexture2D> texture, const std::string& brushName,
                                                      std::uint8_t fill) {
    const std::string name = EngineUtils::GetInstance().getIsHDDisplay() ? brushName + "-hd" : brushName;
    // If the PNG cannot be loaded, the brush stays as it was.
    if (auto brush = engine::Image::Load(TSYFileSaverAdapter::GetFilePathInBundle(name, "png"))) brush_ = *brush;

    // Taken before the reference is moved away below, and still valid afterwards because the
    // sprite then holds the texture. A null texture gives a mask of size zero.
    engine::Texture* pixels = texture ? texture->GetEngineTexture() : nullptr;
    maskWidth_ = pixels ? pixels->PixelWidth() : 0;
    maskHeight_ = pixels ? pixels->PixelHeight() : 0;
    mask_.assign(static_cast<std::size_t>(maskWidth_) * maskHeight_, fill);
    dirty_ = false;
    MakeMaskTexture();

    SetTexture(std::move(texture));
    if (pixels) TSYDrawableTexture(*pixels).SetScratchShaderProgram();
}

// Only the brush's rows and columns that fall on the mask are applied, so a stroke never reaches round to the other
// edge, and one that is partly off the mask still shows.
void TSYScratchObject::Scratch(float x, float y, std::uint8_t /*unused*/) {
    const float pixels = PixelsPerUnit();
    const float px = (x - GetX() - GetOffsetX()) * pixels;
    // Layout y grows upwards but the mask's top row comes first, so y is flipped. With a mask 200
    // high on an HD display, a touch 25 units above the layer's lower edge lands on row 200 - 50 =
    // 150.
    const float py = static_cast<float>(maskHeight_) - (y - GetY() - GetOffsetY()) * pixels;
    if (px > static_cast<float>(maskWidth_) || py > static_cast<float>(maskHeight_) || px < 0 || py < 0) return;

    // The brush's top left corner on the mask, negative when it overhangs. A brush 40 wide at px
    // 10 gives left = -10, so its columns 10 to 39 fall on mask columns 0 to 29.
    const int left = static_cast<int>(px) - brush_.width / 2;
    const int top = static_cast<int>(py) - brush_.height / 2;
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(brush_.width, maskWidth_ - left);
    const int firstRow = std::max(0, -top);
    const int endRow = std::min(brush_.height, maskHeight_ - top);
    // The row is found first and the column within it, so that no index, not even a row's start, lies off the mask.
    for (int row = firstRow; row < endRow; ++row) {
        std::uint8_t* target = &mask_[static_cast<std::size_t>(top + row) * maskWidth_];
        // Four bytes per brush pixel; the offset of 1 selects green.
        const std::uint8_t* green = &brush_.pixels[static_cast<std::size_t>(row) * brush_.width * 4 + 1];
        for (int column = firstColumn; column < endColumn; ++column) target[left + column] &= green[column * 4];
    }
    if (firstRow < endRow && firstColumn < endColumn) dirty_ = true;
}

float TSYScratchObject::GetModifiedPixelPercentage(std::uint8_t value) const {
    if (mask_.empty()) return 0;
    // Counts exact matches, so partly worn bytes at a soft brush edge count neither as 0 nor as
    // 255. With 50 matches among 200 bytes the result is 25.
    const auto count = std::count(mask_.begin(), mask_.end(), value);
    return static_cast<float>(count) * 100 / static_cast<float>(mask_.size());
}

void TSYScratchObject::MakeMaskTexture() {
    DeleteMaskTexture();
    if (mask_.empty()) return;
    maskTexture_.context = engine::gl::ContextNumber();
    glGenTextures(1, &maskTexture_.name);
    engine::gl::BindTexture(maskTexture_.name);
    // Rows are packed without padding; the default alignment of 4 would misread a mask whose width
    // is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The texture has no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, maskWidth_, maskHeight_, 0, GL_ALPHA, GL_UNSIGNED_BYTE, mask_.data());
}

void TSYScratchObject::DeleteMaskTexture() {
    // A name from a lost context may belong to another texture in the new one, so it is then only
    // forgotten, not deleted.
    if (maskTexture_.name != 0 && maskTexture_.context == engine::gl::ContextNumber()) {
        engine::gl::DeleteTexture(maskTexture_.name);
    }
    maskTexture_ = {};
}

void TSYScratchObject::ResetScratchTexture() {
    if (mask_.empty()) return;
    // Updating in place needs storage that exists in this context; otherwise the texture is made
    // from scratch, which uploads the mask as well.
    if (maskTexture_.name == 0 || maskTexture_.context != engine::gl::ContextNumber()) return MakeMaskTexture();
    engine::gl::BindTexture(maskTexture_.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, maskWidth_, maskHeight_, GL_ALPHA, GL_UNSIGNED_BYTE, mask_.data());
}

void TSYScratchObject::ResetScratchShader() {
    ResetScratchTexture();
    if (TSYTexture2D* texture = GetTexture(); texture && texture->GetEngineTexture()) {
        TSYDrawableTexture(*texture->GetEngineTexture()).SetScratchShaderProgram();
    }
}

// At most one upload a frame, and only after a change; a lost context makes the mask anew.
void TSYScratchObject::Draw() {
    // When the flag is set the context test is skipped, but ResetScratchTexture repeats it before
    // touching the texture.
    if (std::exchange(dirty_, false) || maskTexture_.context != engine::gl::ContextNumber()) ResetScratchTexture();
    TSYBasicObject::Draw();
}

void TSYScratchObject::DrawQuad(const TSYDrawableTexture& texture, const TSYQuad& quad) {
    texture.drawScratchStretchedTextureAtPosition(quad, maskTexture_.name);
}

}  // namespace tessaly
