#pragma once

#include <string_view>

#include "engine/audio/AudioEngine.h"

namespace quorvel {

// The world of one of the game's own machines, 1 to 3; 0 for any other id.
int WorldOfMachine(std::string_view machineId);

// The music of the machine being played. Its own tunes come from its folder.
class MachineSounds {
public:
    void PlaySpinMusic(std::string_view machineId);
    static void PlayFreeSpinMusic(std::string_view machineId);
    void StopMusic();
    // A machine without tunes of its own loops an effect while its reels turn.
    void StopSpinEffect();

private:
    engine::AudioEngine::EffectId spinEffect_ = engine::AudioEngine::kNoEffect;
};

}  // namespace quorvel
