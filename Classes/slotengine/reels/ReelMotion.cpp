/*
 * Moves a position down to a target in two phases, one step per frame. Accelerate runs until the
 * next step would go more than kOvershoot past the target, then Decelerate brakes, turns the
 * movement round and brings it back up.
 */
#include "slotengine/reels/ReelMotion.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr float kTopSpeed = 15;
constexpr float kTopAcceleration = 3;
constexpr float kThrottle = 0.5f;
constexpr float kBrake = 0.25f;
constexpr float kOvershoot = 20;

}  // namespace

void ReelMotion::Start(float position, float target) {
    *this = {};
    phase_ = Phase::Waiting;
    position_ = position;
    target_ = target;
}

bool ReelMotion::Step(float boost) {
    if (IsStopped()) return false;
    if (IsDecelerating()) {
        Decelerate(boost);
    } else {
        Accelerate(boost);
    }
    return IsStopped();
}

void ReelMotion::Accelerate(float boost) {
    phase_ = Phase::Accelerating;
    acceleration_ = std::min(acceleration_ + kThrottle * boost, kTopAcceleration * boost);
    velocity_ = std::min(velocity_ + acceleration_, kTopSpeed * boost);
    position_ -= velocity_;
    if (position_ - velocity_ > target_ - kOvershoot) return;

    phase_ = Phase::Decelerating;
    velocity_ /= 2;
    acceleration_ = 0;
}

// The braking grows with each frame. At boost 1, a top speed of 15 is halved to 7.5 and goes on as
// 7.25, 6.75, 6, 5, 3.75, 2.25, 0.5 and then -1.5, which is upwards.
void ReelMotion::Decelerate(float boost) {
    acceleration_ -= kBrake * boost;
    velocity_ = std::max(velocity_ + acceleration_, -kTopSpeed * boost);
    position_ -= velocity_;
    if (velocity_ >= 0 || position_ - velocity_ < target_) return;

    phase_ = Phase::Stopped;
    // Reached when one more step up would meet or pass the target; setting it exactly makes the
    // run end where DrawCell draws the standing window.
    position_ = target_;
}

}  // namespace quorvel
