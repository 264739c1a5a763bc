#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace engine {

class Mixer;

// One piece of background music and any number of effects, from WAV and MP3 files (see FileUtils.h). Each start is
// logged. Without a sound card all is silent, but the music still counts as playing. Safe from any thread.
class AudioEngine {
public:
    // Names one playing of an effect.
    using EffectId = unsigned;
    static constexpr EffectId kNoEffect = 0;

    static AudioEngine& GetInstance();

    void PlayBackgroundMusic(const std::string& file, bool loop = false);
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    // False while it is paused.
    bool IsBackgroundMusicPlaying();

    EffectId PlayEffect(const std::string& file, bool loop = false);
    void StopEffect(EffectId id);
    void StopAllEffects();
    void PauseAllEffects();
    void ResumeAllEffects();
    // An effect stays decoded in memory from its first use until it is unloaded.
    void PreloadEffect(const std::string& file);
    void UnloadEffect(const std::string& file);

    // From 0 to 1.
    float BackgroundMusicVolume();
    void SetBackgroundMusicVolume(float volume);
    float EffectsVolume();
    void SetEffectsVolume(float volume);

    // Stops everything and closes the sound card, until the next sound is played.
    void End();

private:
    enum class MusicState { Stopped, Playing, Paused };

    AudioEngine();
    ~AudioEngine();
    Mixer* OpenMixer();

    std::mutex mutex_;
    std::unique_ptr<Mixer> mixer_;
    bool triedToOpen_ = false;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
