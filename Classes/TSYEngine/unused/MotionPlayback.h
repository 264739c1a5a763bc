#pragma once

#include "TSYEngine/unused/TSYMotionTween.h"
#include "engine/core/Geometry.h"

namespace tessaly {

// How far a drawable object has come in the motion that it plays.
struct MotionPlayback {
    engine::Ref<TSYMotionTween> tween;  // none when no motion plays
    engine::Point base;
    float baseRotation = 0;
    int frame = 0;
    int loopCount = 0;
    int loopLimit = 0;
    bool paused = false;
};

}  // namespace tessaly
