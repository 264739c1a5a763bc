#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TSYEngine/Geometry/TSYRectangle.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace tessaly {

// One packed picture of a sheet, measured in layout units.
struct TSYSpriteFrame : engine::Object {
    void InitializeSpriteFrameWithRect(const TSYRectangle& textureRect, engine::Size untrimmedSize,
                                       engine::Point trimOffset, bool isRotated);
    bool CheckFrameName(std::string_view other) const { return name == other; }

    std::string name;         // without folder and extension
    TSYRectangle rect;        // in the texture, y downwards; the width and height are the upright picture's
    engine::Size sourceSize;  // before the transparent borders were trimmed
    engine::Point offset;     // of the trimmed picture inside that box, y upwards
    bool rotated = false;     // stored turned by 90 degrees
};

// The frames of one folder of a sheet, in the sheet's order.
class TSYSpriteAnimation : public engine::Object {
public:
    static constexpr int kNotFound = -1;

    explicit TSYSpriteAnimation(std::string textureName) : textureName_(std::move(textureName)) {}

    int count() const { return static_cast<int>(frames_.size()); }
    // None for an index out of range.
    TSYSpriteFrame* FrameAtIndex(int index) const;
    int FrameIndexWithName(std::string_view name) const;
    void AddFramesToAnimation(engine::Ref<TSYSpriteFrame> frame) { frames_.push_back(std::move(frame)); }

    // The untrimmed size of the first frame.
    float getSourceWidth() const { return sourceSize_.width; }
    void setSourceWidth(float width) { sourceSize_.width = width; }
    float getSourceHeight() const { return sourceSize_.height; }
    void setSourceHeight(float height) { sourceSize_.height = height; }
    // The key of the sheet's texture in the texture cache.
    const std::string& GetTextureName() const { return textureName_; }

private:
    std::vector<engine::Ref<TSYSpriteFrame>> frames_;
    engine::Size sourceSize_;
    std::string textureName_;
};

}  // namespace tessaly
