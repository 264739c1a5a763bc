/*
 * Ties cache uses to object lifetime: construction loads, destruction gives back. Both assignments
 * take their argument by value and swap, so the old lease is released as the parameter dies, after
 * the new one has been taken.
 */
#include "TSYEngine/Textures/Leases.h"

#include <utility>

#include "TSYEngine/Textures/TSYSpriteFrameCache.h"
#include "TSYEngine/Textures/TSYTextureCache.h"

namespace tessaly {

// texture_ is loaded from name_, so name_ must stay declared first in the class.
TextureLease::TextureLease(std::string name) : name_(std::move(name)), texture_(TSYTextureCache::LoadTexture(name_)) {}

TextureLease& TextureLease::operator=(TextureLease other) noexcept {
    std::swap(name_, other.name_);
    std::swap(texture_, other.texture_);
    return *this;
}

TextureLease::~TextureLease() {
    // After the cache was emptied by force, the name's uses are somebody else's.
    if (texture_ && texture_ == TSYTextureCache::GetTextureWithName(name_)) TSYTextureCache::UnloadTexture(name_);
}

SheetLease::SheetLease(const std::string& name, Frames frames) : texture_(name), frames_(frames) {
    TSYSpriteFrameCache::GetInstance().LoadSpriteFramesFromFile(name);
}

SheetLease& SheetLease::operator=(SheetLease other) noexcept {
    std::swap(texture_, other.texture_);
    std::swap(frames_, other.frames_);
    if (other.texture_.Name() == texture_.Name()) other.frames_ = Frames::Keep;  // the new lease needs them
    return *this;
}

SheetLease::~SheetLease() {
    // This body runs before texture_ is destroyed, so the name is still there to be read.
    if (frames_ == Frames::RemoveAtEnd && texture_.get()) {
        TSYSpriteFrameCache::GetInstance().RemoveSpriteAnimationByName(texture_.Name());
    }
}

}  // namespace tessaly
