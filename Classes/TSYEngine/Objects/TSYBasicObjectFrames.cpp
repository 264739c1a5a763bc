// Which frame a drawable object shows: sprite-sheet frames, animations and grids.

#include <algorithm>
#include <cmath>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/TSYSpriteFrameCache.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "engine/core/Log.h"

namespace tessaly {

// The name splits at its last slash: "ui/shop/buy" asks for the animation "ui/shop" and its frame
// "buy". A name without a slash has no animation to search and counts as not found.
bool TSYBasicObject::LoadFrameWithName(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    animation_ = slash == std::string_view::npos
                     ? nullptr
                     : TSYSpriteFrameCache::GetInstance().SpriteAnimationByName(name.substr(0, slash));
    // The substr runs only when an animation was found, which implies that there was a slash.
    const int index =
        animation_ ? animation_->FrameIndexWithName(name.substr(slash + 1)) : TSYSpriteAnimation::kNotFound;
    if (index == TSYSpriteAnimation::kNotFound) {
        engine::LogMissingAsset("\nframe not found %s", std::string(name).c_str());
        return false;
    }
    TakeSheetTexture();
    // Must be cleared before SetFrame, or the sheet index would be wrapped as part of a loop:
    // index 5 with a count of 1 would become 9.
    animated_ = false;
    frameCount_ = 1;
    firstFrame_ = index;
    // No frame has this index, so ApplyFrame can't take the new sheet's frame for the one already
    // shown.
    shownFrame_ = -1;
    SetFrame(index);
    // Comes after SetFrame, which fills size_ from the frame.
    SetRotationCenter(size_.width / 2, size_.height / 2);
    return true;
}

bool TSYBasicObject::PlayAnimationWithName(std::string_view folder, float speed) {
    const TSYSpriteAnimation* animation = TSYSpriteFrameCache::GetInstance().SpriteAnimationByName(folder);
    // For an unknown folder the count is 0, and StartAnimation makes the report and returns false.
    return StartAnimation(folder, speed, 0, animation ? animation->count() : 0);
}

bool TSYBasicObject::PlayAnimationWithName(std::string_view folder, float speed, int loops) {
    const TSYSpriteAnimation* animation = TSYSpriteFrameCache::GetInstance().SpriteAnimationByName(folder);
    return PlayAnimationWithName(folder, speed, 0, animation ? animation->count() : 0, loops);
}

bool TSYBasicObject::PlayAnimationWithName(std::string_view folder, float speed, int firstFrame, int frameCount,
                                           int loops) {
    if (!StartAnimation(folder, speed, firstFrame, frameCount)) return false;
    loopLimit_ = loops;
    loopCount_ = 0;
    return true;
}

bool TSYBasicObject::StartAnimation(std::string_view folder, float speed, int firstFrame, int frameCount) {
    animation_ = TSYSpriteFrameCache::GetInstance().SpriteAnimationByName(folder);
    if (!animation_) {
        engine::LogMissingAsset("\nanimation not found %s", std::string(folder).c_str());
        return false;
    }
    TakeSheetTexture();
    // SetFrame has not run yet and size_ still describes the former picture, so the centre comes
    // from the animation's own source size.
    SetRotationCenter(animation_->getSourceWidth() / 2, animation_->getSourceHeight() / 2);
    // A single frame is a still picture, which NextFrame leaves alone.
    animated_ = frameCount > 1;
    frameCount_ = static_cast<float>(frameCount);
    firstFrame_ = firstFrame;
    shownFrame_ = -1;
    speed_ = speed;
    SetFrame(firstFrame);
    return true;
}

void TSYBasicObject::TakeSheetTexture() {
    if (TSYTexture2D* texture = TSYTextureCache::GetTextureWithName(GetTextureName())) texture_ = texture;
}

const std::string& TSYBasicObject::GetTextureName() const {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::string kNone;
    return animation_ ? animation_->GetTextureName() : kNone;
}

// A grid counts its frames from the first one; a sheet's frames go by their own index.
float TSYBasicObject::LoopStart() const {
    return animation_ ? static_cast<float>(firstFrame_) : 0;
}

// For a sheet, frameCount_ is the index at which the loop ends, not its length. With start 2 and
// count 8 the frames run from 2 up to 8 exclusive: 8 wraps to 2, and 1.5 wraps to 7.5. Only one
// span is added or taken, so a step must not be longer than the loop.
void TSYBasicObject::SetCurrentFrame(float frame) {
    currentFrame_ = frame;
    if (animated_ && frame >= frameCount_) currentFrame_ -= frameCount_ - LoopStart();
    if (animated_ && frame < LoopStart()) currentFrame_ += frameCount_ - LoopStart();
    ApplyFrame();
}

void TSYBasicObject::SetFrame(int frame) {
    if (animation_) {
        SetCurrentFrame(static_cast<float>(frame));
    } else {
        // A grid takes the frame as given, with no wrapping.
        currentFrame_ = static_cast<float>(frame);
        ApplyFrame();
    }
}

void TSYBasicObject::NextFrame() {
    if (!animated_ || paused_) return;
    // The speed is in frames per shown draw, so 0.25 takes four draws to advance by one frame.
    float frame = currentFrame_ + (reverse_ ? -speed_ : speed_);
    if (frame >= frameCount_ || frame < LoopStart()) ++loopCount_;
    // The limit counts repeats after the first pass: 0 plays once, 2 plays three times. Clearing
    // animated_ also stops SetCurrentFrame from wrapping the final frame.
    if (loopLimit_ != kLoopForever && loopCount_ > loopLimit_) {
        animated_ = false;
        frame = frameCount_ - 1;
    }
    SetCurrentFrame(frame);
}

void TSYBasicObject::SetBasePoint(float x, float y) {
    gridBase_ = {x, y};
    ApplyFrame();
}

void TSYBasicObject::ApplyFrame() {
    if (!animation_) {
        // Grid frames count from firstFrame_. With first 3, frame 2 and four cells a row, cell 5
        // is in column 1 of row 1.
        const int cell = firstFrame_ + GetFrame();
        const int column = cell % framesPerRow_;
        const int row = cell / framesPerRow_;
        drawRect_.x = std::trunc(static_cast<float>(column) * size_.width + gridBase_.x);
        drawRect_.y = std::trunc(static_cast<float>(row) * size_.height + gridBase_.y);
        return;
    }
    // Fractional steps often stay on the same frame, which needs no new lookup. Code that changes
    // the animation must therefore reset shownFrame_ first.
    if (GetFrame() == shownFrame_) return;
    shownFrame_ = GetFrame();
    spriteFrame_ = animation_->FrameAtIndex(shownFrame_);
    if (spriteFrame_) {
        ShowSpriteFrame();
    } else {
        // The empty rectangle makes Draw skip the quad.
        drawRect_ = {};
    }
}

// Starts again from the stored frame each time, so repeated flips don't add up in the offset.
void TSYBasicObject::ShowSpriteFrame() {
    drawRect_ = spriteFrame_->rect;
    storedRotated_ = spriteFrame_->rotated;
    size_ = spriteFrame_->sourceSize;
    drawOffset_ = spriteFrame_->offset;
    // A flip mirrors the trimmed picture inside its untrimmed box.
    if (flipHorizontal_) drawOffset_.x = size_.width - (drawRect_.width + drawOffset_.x);
    // In a box 100 high, a picture 60 high at offset 10 moves to offset 30.
    if (flipVertical_) drawOffset_.y = size_.height - (drawRect_.height + drawOffset_.y);
}

void TSYBasicObject::SetFlipHorizontal(bool flip) {
    // The offset depends on the flip and is worked out anew when the flag changes. Without a
    // sprite frame only the flag changes, and MakeQuad reads it at the next draw.
    if (std::exchange(flipHorizontal_, flip) != flip && spriteFrame_) ShowSpriteFrame();
}

void TSYBasicObject::SetFlipVertical(bool flip) {
    if (std::exchange(flipVertical_, flip) != flip && spriteFrame_) ShowSpriteFrame();
}

}  // namespace tessaly
