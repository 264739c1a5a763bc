/*
 * Loads motions from XML files and keeps them under the name without its extension, for objects to
 * look up when they start to play.
 */
#include "TSYEngine/unused/TSYMotionTweenCache.h"

#include "engine/core/Log.h"

namespace tessaly {

TSYMotionTweenCache& TSYMotionTweenCache::GetInstance() {
    static auto& instance = *new TSYMotionTweenCache;
    return instance;
}

bool TSYMotionTweenCache::LoadMotionTween(const std::string& name) {
    if (motions_.Find(name)) {
        engine::Log("TSYMotionTweenCache: Overwriting an existing tween animation!");
        // Removed before the file is read, so when a reload fails the name has no motion at all.
        motions_.Remove(name);
    }
    const auto motion = TSYMotionTween::LoadMotionFromFile(name + ".xml");
    if (motion) motions_.Set(name, motion);
    return motion != nullptr;
}

}  // namespace tessaly
