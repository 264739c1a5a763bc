#include "bonusgames/scratch/TSYScratchObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "engine/core/Log.h"
#include "engine/graphics/GLState.h"

namespace tessaly {
namespace {

// The byte of a brush pixel that is ANDed into the mask.
constexpr std::size_t kGreen = 1;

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
    if (auto brush = engine::Image::Load(TSYFileSaverAdapter::GetFilePathInBundle(name, "png"))) brush_ = *brush;

    engine::Texture* pixels = texture ? texture->GetEngineTexture() : nullptr;
    maskWidth_ = pixels ? pixels->PixelWidth() : 0;
    maskHeight_ = pixels ? pixels->PixelHeight() : 0;
    mask_.assign(static_cast<std::size_t>(maskWidth_) * maskHeight_, fill);
    dirty_ = false;
    MakeMaskTexture();

    SetTexture(std::move(texture));
    if (pixels) TSYDrawableTexture(*pixels).SetScratchShaderProgram();
}

// Bounds are tested on the flat index alone, so a brush that crosses the left or right edge goes on along the
// neighbouring row. The first index off the mask ends the stroke: what it lowered stays, but shows only after the next
// complete stroke. The index is tested before it touches the mask, so a corner is as safe as the middle.
void TSYScratchObject::Scratch(float x, float y, std::uint8_t /*unused*/) {
    const float pixels = PixelsPerUnit();
    const float px = (x - GetX() - GetOffsetX()) * pixels;
    const float py = static_cast<float>(maskHeight_) - (y - GetY() - GetOffsetY()) * pixels;
    if (px > static_cast<float>(maskWidth_) || py > static_cast<float>(maskHeight_) || px < 0 || py < 0) return;

    // One flat index, computed in floats from the brush's whole half sides, and only then truncated.
    const int halfHeight = brush_.height / 2;
    const int halfWidth = brush_.width / 2;
    const float top = py - static_cast<float>(halfHeight);
    const float left = px - static_cast<float>(halfWidth);
    const auto first = static_cast<std::int64_t>(top * static_cast<float>(maskWidth_) + left);
    const auto end = static_cast<std::int64_t>(mask_.size());
    for (int row = 0; row < brush_.height; ++row) {
        const std::int64_t rowStart = first + std::int64_t{row} * maskWidth_;
        for (int column = 0; column < brush_.width; ++column) {
            const std::int64_t target = rowStart + column;
            if (target < 0 || target >= end) return;
            const auto pixel = static_cast<std::size_t>(row) * brush_.width + column;
            mask_[static_cast<std::size_t>(target)] &= brush_.pixels[pixel * engine::Image::kBytesPerPixel + kGreen];
        }
    }
    dirty_ = true;
}

float TSYScratchObject::GetModifiedPixelPercentage(std::uint8_t value) const {
    if (mask_.empty()) return 0;
    const auto count = std::count(mask_.begin(), mask_.end(), value);
    return static_cast<float>(count) * 100 / static_cast<float>(mask_.size());
}

void TSYScratchObject::MakeMaskTexture() {
    DeleteMaskTexture();
    if (mask_.empty()) return;
    maskTexture_.context = engine::gl::ContextNumber();
    glGenTextures(1, &maskTexture_.name);
    engine::gl::BindTexture(maskTexture_.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, maskWidth_, maskHeight_, 0, GL_ALPHA, GL_UNSIGNED_BYTE, mask_.data());
}

void TSYScratchObject::DeleteMaskTexture() {
    if (maskTexture_.name != 0 && maskTexture_.context == engine::gl::ContextNumber()) {
        engine::gl::DeleteTexture(maskTexture_.name);
    }
    maskTexture_ = {};
}

void TSYScratchObject::ResetScratchTexture() {
    if (mask_.empty()) return;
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
    if (std::exchange(dirty_, false) || maskTexture_.context != engine::gl::ContextNumber()) ResetScratchTexture();
    TSYBasicObject::Draw();
}

void TSYScratchObject::DrawQuad(const TSYDrawableTexture& texture, const TSYQuad& quad) {
    texture.drawScratchStretchedTextureAtPosition(quad, maskTexture_.name);
}

}  // namespace tessaly
