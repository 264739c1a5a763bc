#pragma once

#include <array>

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// How the marquee's bulbs light up.
enum class lightPatterns {
    AllLit = 1,
    EveryOther = 2,
    EveryOtherRunning = 3,
    FadingTrail = 4,  // the first (trail length) bulbs run round, brightening towards the head
    RunningTrail = 5,
};

// The ring of marquee bulbs round the card table. Each bulb shows its own frame of "doubleOrNothing/Bulb", whose
// frames carry the bulbs' places round the table, so an animated bulb runs round the ring.
class IlluminationLights : public engine::Object {
public:
    static constexpr int kBulbCount = 62;

    // The "doubleOrNothing" sheet must be loaded.
    IlluminationLights();

    // Frames to a drawn frame, for every bulb.
    void SetSpeed(float speed);
    void SetPattern(lightPatterns pattern);
    // Lays out the fading trail of this many bulbs.
    void SetTrailingLightsNumber(int count);

    lightPatterns GetPattern() const { return pattern_; }
    float GetSpeed() const { return speed_; }
    int GetTrailingLightsNumber() const { return trailLength_; }
    const tessaly::TSYBasicObject& Bulb(int index) const { return bulbs_[index]; }

    void Update() {}
    void Draw();

private:
    // Frame i, full alpha, on every bulb.
    void LightAll(bool animated);
    void LayOutTrail();
    // How many bulbs from the first are drawn, and every how many.
    int DrawnCount() const;
    int DrawnStep() const;

    std::array<tessaly::TSYBasicObject, kBulbCount> bulbs_;
    lightPatterns pattern_ = lightPatterns::AllLit;
    float speed_ = 0.5f;
    int trailLength_ = kBulbCount;
};

}  // namespace vodezeri
