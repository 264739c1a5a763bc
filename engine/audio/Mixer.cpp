/*
 * Plays sound through SDL_mixer. Music is one piece at a time, streamed from bytes that the mixer
 * keeps, while effects are decoded whole, cached by file name and played on a fixed set of
 * channels. Each start of an effect gets a new id, noted against its channel, so that it can be
 * stopped later. Open and the destructor bracket SDL's audio state, which belongs to the whole
 * process.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kAllChannels = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kForever = -1;
constexpr int kCloseSource = 1;

// SDL does not copy the bytes, so they must outlive every read from the result.
SDL_RWops* ReadFrom(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0) {
            // lastOnChannel_ has the same length, so each channel that SDL_mixer hands out is a
            // valid index into it.
            Mix_AllocateChannels(kChannels);
            return std::unique_ptr<Mixer>(new Mixer);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log("Playing without sound: %s", SDL_GetError());
    return nullptr;
}

Mixer::~Mixer() {
    // Music and effects must be freed while the audio device is still open.
    StopMusic();
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayMusic(const std::string& file, bool loop) {
    // The old piece has to go before musicBytes_ is overwritten, since it may still be streaming
    // from them.
    StopMusic();
    musicBytes_ = files::Read(file).value_or("");
    Mix_Music* music = musicBytes_.empty() ? nullptr : Mix_LoadMUS_RW(ReadFrom(musicBytes_), kCloseSource);
    if (!music) return LogMissingAsset("Cannot read the music %s", file.c_str());
    music_.reset(music, Mix_FreeMusic);
    Mix_PlayMusic(music, loop ? kForever : 0);
}

void Mixer::StopMusic() {
    // The deleter, Mix_FreeMusic, also halts the music if it is playing.
    music_.reset();
}

void Mixer::SetMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::HasMusic() const {
    // SDL_mixer counts paused music as playing, so the audio engine checks its own state too.
    return Mix_PlayingMusic() != 0;
}

Mix_Chunk* Mixer::LoadEffect(const std::string& file) {
    if (const auto found = effects_.find(file); found != effects_.end()) return found->second.get();

    // A local is enough here, unlike for music, because Mix_LoadWAV_RW decodes everything before
    // it returns. Failures are not cached, so the next call reads the file again.
    const std::string bytes = files::Read(file).value_or("");
    Mix_Chunk* effect = bytes.empty() ? nullptr : Mix_LoadWAV_RW(ReadFrom(bytes), kCloseSource);
    if (effect) {
        effects_[file].reset(effect, Mix_FreeChunk);
    } else {
        LogMissingAsset("Cannot read the sound %s", file.c_str());
    }
    return effect;
}

void Mixer::UnloadEffect(const std::string& file) {
    // Mix_FreeChunk halts the channels that still play the effect.
    effects_.erase(file);
}

Mixer::EffectId Mixer::PlayEffect(const std::string& file, bool loop) {
    Mix_Chunk* effect = LoadEffect(file);
    if (!effect) return AudioEngine::kNoEffect;
    const int channel = Mix_PlayChannel(kAnyFreeChannel, effect, loop ? kForever : 0);
    // SDL_mixer answers -1 when no channel is free, and the effect is then dropped.
    return channel < 0 ? AudioEngine::kNoEffect : lastOnChannel_[channel] = ++lastId_;
}

void Mixer::StopEffect(EffectId id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel remembers only its latest id. If effect 5 ran on channel 2 and effect 9 has
        // since taken it over, stopping 5 matches nothing and 9 plays on.
        if (lastOnChannel_[channel] == id) Mix_HaltChannel(channel);
    }
}

void Mixer::StopEffects() {
    Mix_HaltChannel(kAllChannels);
}

void Mixer::SetEffectsPaused(bool paused) {
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

void Mixer::SetVolumes(float music, float effects) {
    // SDL_mixer's full volume is 128, so 0.5 becomes 64.
    Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
    Mix_Volume(kAllChannels, static_cast<int>(effects * MIX_MAX_VOLUME));
}

}  // namespace engine
