// How a drawable object plays a motion tween.

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/unused/TSYMotionTweenCache.h"

namespace tessaly {

// An unknown name changes nothing, so a motion already playing goes on. Otherwise the playback
// starts afresh, and the poses' angles are added to the rotation the object has now.
bool TSYBasicObject::PlayMotionTweenWithName(std::string_view name, int loops) {
    TSYMotionTween* tween = TSYMotionTweenCache::GetInstance().GetMotionTweenByName(name);
    if (!tween) return false;
    motion_ = {};
    motion_.tween = tween;
    motion_.baseRotation = rotation_;
    motion_.loopLimit = loops;
    SetRotationCenter(size_.width / 2, size_.height / 2);
    return true;
}

bool TSYBasicObject::PlayMotionTweenWithName(std::string_view name, int loops, float x, float y) {
    if (!PlayMotionTweenWithName(name, loops)) return false;
    const TSYMotionTween::Pose& first = motion_.tween->GetPose(0);
    // Chosen so that base plus the first pose is the given point. With x 250 and a first pose at
    // 100, base is 150, and a later pose at 130 puts the centre at 280.
    motion_.base = {x - first.x, y - first.y};
    return true;
}

bool TSYBasicObject::PlayMotionTweenWithName(std::string_view name, int loops, bool fromCurrentCentre) {
    return fromCurrentCentre ? PlayMotionTweenWithName(name, loops, GetCenterX(), GetCenterY())
                             : PlayMotionTweenWithName(name, loops);
}

void TSYBasicObject::ApplyMotionTween() {
    if (!IsMotionTweening()) return;
    // The frame advances before its pose is read. With 10 frames and 2 loops, the 10th call wraps
    // to frame 0 and the 20th stops. While paused the frame stands still, but its pose is still
    // applied.
    if (!motion_.paused && ++motion_.frame >= motion_.tween->GetDuration()) {
        // The object rests in the last pose.
        if (motion_.loopLimit != kLoopForever && ++motion_.loopCount >= motion_.loopLimit) return StopMotionTween();
        motion_.frame = 0;
    }

    const TSYMotionTween::Pose& pose = motion_.tween->GetPose(motion_.frame);
    scaleX_ = pose.scaleX;
    scaleY_ = pose.scaleY;
    SetCenter(motion_.base.x + pose.x, motion_.base.y + pose.y);
    rotation_ = motion_.baseRotation + pose.rotation;
    SetAlpha(pose.alpha);
}

}  // namespace tessaly
