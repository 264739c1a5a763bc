#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

// The open sound card, behind the audio engine. For one thread at a time.
class Mixer {
public:
    using EffectId = AudioEngine::EffectId;

    // None, and a log line, without a sound card.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void PlayMusic(const std::string& file, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused);
    // False once music that does not loop has run out.
    bool HasMusic() const;

    // None when the file cannot be read.
    Mix_Chunk* LoadEffect(const std::string& file);
    void UnloadEffect(const std::string& file);
    EffectId PlayEffect(const std::string& file, bool loop);
    void StopEffect(EffectId id);
    void StopEffects();
    void SetEffectsPaused(bool paused);

    void SetVolumes(float music, float effects);

private:
    static constexpr int kChannels = 24;

    Mixer() = default;

    std::string musicBytes_;  // the music streams from these
    std::shared_ptr<_Mix_Music> music_;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
    std::array<EffectId, kChannels> lastOnChannel_{};
    EffectId lastId_ = AudioEngine::kNoEffect;
};

}  // namespace engine
