#pragma once

#include <string>

#include "DataManagers/Coins.h"
#include "engine/audio/AudioEngine.h"
#include "screens/widgets/RollingCounter.h"

namespace vodezeri {

// The balance as the HUD shows it: a rise rolls up to a sound over about a second, and a drop shows at once.
class CoinCounter {
public:
    explicit CoinCounter(Coins balance) { JumpTo(balance); }

    // One frame's step.
    void Follow(Coins balance);
    void JumpTo(Coins balance);
    void StopSound();

    Coins Shown() const { return counter_.Shown(); }
    const std::string& Text() const { return text_; }

private:
    RollingCounter counter_;
    std::string text_;
    engine::AudioEngine::EffectId sound_ = engine::AudioEngine::kNoEffect;
};

}  // namespace vodezeri
