#pragma once

#include <string>
#include <string_view>

#include "TSYEngine/unused/TSYMotionTween.h"
#include "engine/core/Dictionary.h"

namespace tessaly {

// The motions that drawable objects can play, by name.
class TSYMotionTweenCache : public engine::Object {
public:
    static TSYMotionTweenCache& GetInstance();

    // Reads the name followed by ".xml".
    bool LoadMotionTween(const std::string& name);
    TSYMotionTween* GetMotionTweenByName(std::string_view name) const { return motions_.Find<TSYMotionTween>(name); }

private:
    TSYMotionTweenCache() = default;

    engine::Dictionary motions_;
};

}  // namespace tessaly
