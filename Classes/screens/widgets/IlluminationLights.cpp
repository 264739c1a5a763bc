/*
 * Shows rings of light patterns with a set of bulb sprites that share one animation and one centre
 * and differ by their frame. Setting a pattern lays out frames, alpha and animation; drawing then
 * picks how many bulbs to show and whether to skip every second one.
 */
#include "screens/widgets/IlluminationLights.h"

#include <algorithm>

#include "TSYEngine/Screens/TSYGameScreen.h"

namespace vodezeri {
namespace {

constexpr char kBulbAnimation[] = "doubleOrNothing/Bulb";

}  // namespace

IlluminationLights::IlluminationLights() {
    for (int i = 0; i < kBulbCount; ++i) {
        tessaly::TSYBasicObject& bulb = bulbs_[i];
        bulb.PlayAnimationWithName(kBulbAnimation, speed_);
        bulb.SetFrame(i);
        bulb.SetCenter(tessaly::kLayoutCentre);
    }
}

void IlluminationLights::SetSpeed(float speed) {
    speed_ = speed;
    for (tessaly::TSYBasicObject& bulb : bulbs_) bulb.SetAnimSpeed(speed);
}

void IlluminationLights::SetPattern(lightPatterns pattern) {
    pattern_ = pattern;
    switch (pattern) {
        case lightPatterns::AllLit:
        // Both lay the bulbs out alike; DrawnStep makes the difference when they are drawn.
        case lightPatterns::EveryOther: LightAll(false); break;
        case lightPatterns::EveryOtherRunning: LightAll(true); break;
        case lightPatterns::FadingTrail: LayOutTrail(); break;
        case lightPatterns::RunningTrail:
            for (int i = 0; i < trailLength_; ++i) {
                bulbs_[i].SetFrame(i);
                bulbs_[i].SetAlpha(1);
                bulbs_[i].SetAnimated(true);
            }
            break;
    }
}

void IlluminationLights::SetTrailingLightsNumber(int count) {
    // The length is used as an index bound on the bulbs, so it must stay within 0 and their count.
    trailLength_ = std::clamp(count, 0, kBulbCount);
    LayOutTrail();
}

void IlluminationLights::LightAll(bool animated) {
    for (int i = 0; i < kBulbCount; ++i) {
        bulbs_[i].SetFrame(i);
        // Undoes the fading that a trail may have left on the bulb.
        bulbs_[i].SetAlpha(1);
        bulbs_[i].SetAnimated(animated);
    }
}

void IlluminationLights::LayOutTrail() {
    for (int i = 0; i < trailLength_; ++i) {
        bulbs_[i].SetFrame(i);
        // Alpha rises to full at the last bulb: a trail of 4 gets 0.25, 0.5, 0.75 and 1. An empty
        // trail never reaches the division.
        bulbs_[i].SetAlpha(static_cast<float>(i + 1) / static_cast<float>(trailLength_));
        bulbs_[i].SetAnimated(true);
    }
}

int IlluminationLights::DrawnCount() const {
    const bool trail = pattern_ == lightPatterns::FadingTrail || pattern_ == lightPatterns::RunningTrail;
    return trail ? trailLength_ : kBulbCount;
}

int IlluminationLights::DrawnStep() const {
    const bool everyOther = pattern_ == lightPatterns::EveryOther || pattern_ == lightPatterns::EveryOtherRunning;
    // A step of 2 draws bulbs 0, 2, 4 and so on.
    return everyOther ? 2 : 1;
}

void IlluminationLights::Draw() {
    Update();
    for (int i = 0; i < DrawnCount(); i += DrawnStep()) bulbs_[i].Draw();
}

}  // namespace vodezeri
