#pragma once

namespace quorvel {

// A strip's way down to its stop, in layout units and frames: it speeds up, runs past the stop and bounces back.
class ReelMotion {
public:
    // Stands still at `position`, bound for `target` below it.
    void Start(float position, float target);
    // One frame; a boost of 2 runs twice as fast. True when this step reached the stop.
    bool Step(float boost);
    void Skip(float distance) { position_ -= distance; }

    float Position() const { return position_; }
    bool IsStopped() const { return phase_ == Phase::Stopped; }
    bool IsDecelerating() const { return phase_ == Phase::Decelerating; }
    bool HasSetOff() const { return phase_ != Phase::Waiting; }

private:
    enum class Phase { Waiting, Accelerating, Decelerating, Stopped };

    void Accelerate(float boost);
    void Decelerate(float boost);

    Phase phase_ = Phase::Stopped;
    float position_ = 0;
    float target_ = 0;
    float velocity_ = 0;  // downwards
    float acceleration_ = 0;
};

}  // namespace quorvel
