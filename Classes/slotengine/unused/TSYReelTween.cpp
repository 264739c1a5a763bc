/*
 * Moves a reel by a speed that changes with each update. UpdateTweens calls Update on the listed
 * tweens, which first moves the position by the time gone by and then lets Fall or Rise set the
 * speed, depending on the side of the end it is on. The stop is tested last.
 */
#include "slotengine/unused/TSYReelTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"

namespace quorvel {

namespace {

constexpr float kStepMilliseconds = 16.66f;
constexpr float kLongestStep = 1.5f;

// In layout units and steps, upwards.
constexpr float kPull = 0.94f;
constexpr float kSpring = 0.6f * kPull;
constexpr float kTopSpeed = 25;
constexpr float kTopBounceSpeed = 12;
constexpr float kDipSpeed = -4;
constexpr float kJumpAbove = 10;
constexpr float kDipBelow = 9;
constexpr float kSnapDistance = 7;

}  // namespace

TSYReelTween::TSYReelTween(float start, float end, int spinMilliseconds, tessaly::Callback<int> bounce,
                           tessaly::Callback<> completion)
    : position_(start),
      end_(end),
      lastUpdate_(engine::clock::Milliseconds()),
      endTime_(lastUpdate_ + spinMilliseconds),
      bounce_(std::move(bounce)),
      completion_(std::move(completion)) {}

void TSYReelTween::Update() {
    if (!isRunning_) return;
    const std::int64_t now = engine::clock::Milliseconds();
    // A late update moves the reel by 1.5 steps at most: 50 ms would be about 3. A clock set back
    // gives 0, not a move backwards.
    position_ += speed_ * std::clamp((now - std::exchange(lastUpdate_, now)) / kStepMilliseconds, 0.0f, kLongestStep);
    if (position_ > end_) {
        Fall(now);
    } else {
        Rise();
    }

    // A reel that passes the end on its way down must not stop there, hence the test for an upward
    // speed.
    if (speed_ <= 0 || std::abs(position_ - end_) > kSnapDistance) return;
    position_ = end_;
    isRunning_ = false;
    completion_();
}

void TSYReelTween::Fall(std::int64_t now) {
    speed_ = std::max(speed_ - kPull, hasBounced_ ? -kTopBounceSpeed : -kTopSpeed);
    // When time is up, the reel is put 10 units above its end, once, however far it still had to
    // go.
    if (now >= endTime_ && !std::exchange(hasJumped_, true)) position_ = end_ + kJumpAbove;
}

void TSYReelTween::Rise() {
    // A fast arrival is cut to a fixed dip, 9 units below the end at speed -4, so the rebound does
    // not depend on the speed of the fall.
    if (speed_ < kDipSpeed) {
        position_ = end_ - kDipBelow;
        speed_ = kDipSpeed;
        if (!std::exchange(hasBounced_, true)) bounce_(-1);
    }
    speed_ = std::min(speed_ + kSpring, kTopBounceSpeed);
}

std::vector<engine::WeakRef<TSYReelTween>> TSYReelTweener::tweens_;

void TSYReelTweener::AddTween(TSYReelTween& tween) {
    tweens_.emplace_back(&tween);
}

void TSYReelTweener::UpdateTweens() {
    // By index, since a callback may add tweens.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The locked reference lasts through Update, so a callback may drop the owner's.
        if (const auto tween = tweens_[i].Lock()) tween->Update();
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween || !tween.get()->IsRunning(); });
}

}  // namespace quorvel
