/*
 * Picks the music by the machine's world and plays it through the shared AudioEngine, either as a
 * background tune from the machine's asset folder or, for world 0, as a looping effect. The folder
 * is the one GameUtil holds, so it must be set before a tune is asked for. Only the effect needs
 * an id kept to stop it.
 */
#include "slotengine/machine/MachineSounds.h"

#include <utility>

#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"

namespace quorvel {

using engine::AudioEngine;

namespace {

constexpr float kFreeSpinVolume = 0.5f;

void PlayOwnTune(const std::string& file) {
    AudioEngine::GetInstance().PlayBackgroundMusic(vodezeri::GameUtil::GetInstance().GetAssetFolderPath() + file, true);
}

}  // namespace

int WorldOfMachine(std::string_view machineId) {
    // Ids are compared whole, so "zel_slots_10" gives 0.
    if (machineId == "zel_slots_1" || machineId == "dorv_slots_1") return 1;
    if (machineId == "zel_slots_2" || machineId == "dorv_slots_2") return 2;
    if (machineId == "zel_slots_3" || machineId == "dorv_slots_3") return 3;
    return 0;
}

void MachineSounds::PlaySpinMusic(std::string_view machineId) {
    const int world = WorldOfMachine(machineId);
    if (world == 0) {
        spinEffect_ = AudioEngine::GetInstance().PlayEffect("spin.wav", true);
    } else {
        const unsigned tunes = world == 2 ? 10 : 7;
        // The remainder starts at 0 and the files at 1: with 7 tunes, a draw of 13 leaves 6 and
        // plays spin_7.mp3.
        PlayOwnTune(engine::Format("spin_%u.mp3", engine::random::NextSystem() % tunes + 1));
    }
}

void MachineSounds::PlayFreeSpinMusic(std::string_view machineId) {
    AudioEngine& audio = AudioEngine::GetInstance();
    if (vodezeri::store::kSound.Get()) audio.SetBackgroundMusicVolume(kFreeSpinVolume);
    const int world = WorldOfMachine(machineId);
    if (world == 1 || world == 2) {
        PlayOwnTune("FreeSpins.mp3");
    } else {
        audio.PlayBackgroundMusic("freeSpinBG.wav", true);
    }
}

void MachineSounds::StopMusic() {
    AudioEngine::GetInstance().StopBackgroundMusic();
    StopSpinEffect();
}

void MachineSounds::StopSpinEffect() {
    // Forgetting the id afterwards makes a second stop do nothing.
    if (spinEffect_ != AudioEngine::kNoEffect) AudioEngine::GetInstance().StopEffect(spinEffect_);
    spinEffect_ = AudioEngine::kNoEffect;
}

}  // namespace quorvel
