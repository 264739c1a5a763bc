#pragma once

#include <cstdint>
#include <vector>

#include "TSYEngine/Utilities/Callback.h"

namespace quorvel {

// Moves a reel by the clock rather than by frames: it falls until its time is up, dips past its end and comes back.
class TSYReelTween : public engine::Object {
public:
    // `end` lies below `start`. `bounce` is called with -1 as the reel first dips.
    TSYReelTween(float start, float end, int spinMilliseconds, tessaly::Callback<int> bounce,
                 tessaly::Callback<> completion);

    void Update();
    float GetPosition() const { return position_; }
    bool IsRunning() const { return isRunning_; }

private:
    void Fall(std::int64_t now);
    void Rise();

    float position_;
    float end_;
    float speed_ = -5;
    std::int64_t lastUpdate_;
    std::int64_t endTime_;
    tessaly::Callback<int> bounce_;
    tessaly::Callback<> completion_;
    bool hasJumped_ = false;
    bool hasBounced_ = false;
    bool isRunning_ = true;
};

// The process-wide list of running reel tweens. A tween leaves it when it stops or its owner lets it go.
class TSYReelTweener {
public:
    static void AddTween(TSYReelTween& tween);
    static void UpdateTweens();

private:
    static std::vector<engine::WeakRef<TSYReelTween>> tweens_;
};

}  // namespace quorvel
