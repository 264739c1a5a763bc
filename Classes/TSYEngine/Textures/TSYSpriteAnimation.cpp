/*
 * Fills in single frames and finds them within an animation by position or by name, where the
 * first match wins.
 */
#include "TSYEngine/Textures/TSYSpriteAnimation.h"

#include <algorithm>

namespace tessaly {

void TSYSpriteFrame::InitializeSpriteFrameWithRect(const TSYRectangle& textureRect, engine::Size untrimmedSize,
                                                   engine::Point trimOffset, bool isRotated) {
    rect = textureRect;
    sourceSize = untrimmedSize;
    offset = trimOffset;
    rotated = isRotated;
}

TSYSpriteFrame* TSYSpriteAnimation::FrameAtIndex(int index) const {
    // The index is tested first because operator[] on a vector does no range check; with 3 frames,
    // -1 and 3 both give none.
    return index >= 0 && index < count() ? frames_[index].get() : nullptr;
}

int TSYSpriteAnimation::FrameIndexWithName(std::string_view name) const {
    const auto found =
        std::find_if(frames_.begin(), frames_.end(), [name](const auto& frame) { return frame->CheckFrameName(name); });
    return found == frames_.end() ? kNotFound : static_cast<int>(found - frames_.begin());
}

}  // namespace tessaly
