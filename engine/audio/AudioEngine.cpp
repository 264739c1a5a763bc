/*
 * Puts one lock around a Mixer and keeps what must outlast it or do without it: the state of the
 * music and the two volumes. Playing or preloading opens the mixer through OpenMixer; the other
 * calls use it only if it is already there. The state is updated even without a mixer, so callers
 * get the same answers in silence.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

// The constructor and destructor are defined here because the unique_ptr needs the complete Mixer,
// which the header only declares.
AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::GetInstance() {
    // Never deleted, so sounds can still be asked for while the process ends.
    static auto& instance = *new AudioEngine;
    return instance;
}

void AudioEngine::PlayBackgroundMusic(const std::string& file, bool loop) {
    Log("Playing music %s", file.c_str());
    const std::lock_guard lock(mutex_);
    musicState_ = MusicState::Playing;
    if (Mixer* mixer = OpenMixer()) mixer->PlayMusic(file, loop);
}

void AudioEngine::StopBackgroundMusic() {
    const std::lock_guard lock(mutex_);
    musicState_ = MusicState::Stopped;
    if (mixer_) mixer_->StopMusic();
}

void AudioEngine::PauseBackgroundMusic() {
    const std::lock_guard lock(mutex_);
    if (musicState_ != MusicState::Playing) return;
    musicState_ = MusicState::Paused;
    if (mixer_) mixer_->SetMusicPaused(true);
}

void AudioEngine::ResumeBackgroundMusic() {
    const std::lock_guard lock(mutex_);
    // Only paused music resumes; after a stop this does nothing.
    if (musicState_ != MusicState::Paused) return;
    musicState_ = MusicState::Playing;
    if (mixer_) mixer_->SetMusicPaused(false);
}

bool AudioEngine::IsBackgroundMusicPlaying() {
    const std::lock_guard lock(mutex_);
    // The state stays Playing when a piece runs out, so an open mixer is asked as well. Without
    // one, even music that does not loop counts as playing until it is stopped or paused.
    return musicState_ == MusicState::Playing && (!mixer_ || mixer_->HasMusic());
}

AudioEngine::EffectId AudioEngine::PlayEffect(const std::string& file, bool loop) {
    Log("Playing effect %s", file.c_str());
    const std::lock_guard lock(mutex_);
    Mixer* mixer = OpenMixer();
    return mixer ? mixer->PlayEffect(file, loop) : kNoEffect;
}

void AudioEngine::StopEffect(EffectId id) {
    const std::lock_guard lock(mutex_);
    // Channels that have not played yet also carry 0 in the mixer's table, so kNoEffect would
    // match them.
    if (mixer_ && id != kNoEffect) mixer_->StopEffect(id);
}

void AudioEngine::StopAllEffects() {
    const std::lock_guard lock(mutex_);
    if (mixer_) mixer_->StopEffects();
}

void AudioEngine::PauseAllEffects() {
    const std::lock_guard lock(mutex_);
    if (mixer_) mixer_->SetEffectsPaused(true);
}

void AudioEngine::ResumeAllEffects() {
    const std::lock_guard lock(mutex_);
    if (mixer_) mixer_->SetEffectsPaused(false);
}

void AudioEngine::PreloadEffect(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (Mixer* mixer = OpenMixer()) mixer->LoadEffect(file);
}

void AudioEngine::UnloadEffect(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (mixer_) mixer_->UnloadEffect(file);
}

float AudioEngine::BackgroundMusicVolume() {
    const std::lock_guard lock(mutex_);
    return musicVolume_;
}

void AudioEngine::SetBackgroundMusicVolume(float volume) {
    const std::lock_guard lock(mutex_);
    // A volume of 1.5 is kept as 1. Without a mixer the value waits here until OpenMixer hands it
    // on.
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (mixer_) mixer_->SetVolumes(musicVolume_, effectsVolume_);
}

float AudioEngine::EffectsVolume() {
    const std::lock_guard lock(mutex_);
    return effectsVolume_;
}

void AudioEngine::SetEffectsVolume(float volume) {
    const std::lock_guard lock(mutex_);
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (mixer_) mixer_->SetVolumes(musicVolume_, effectsVolume_);
}

void AudioEngine::End() {
    const std::lock_guard lock(mutex_);
    mixer_.reset();
    // Allows a new attempt to open the sound card; the volumes are kept for it.
    triedToOpen_ = false;
    musicState_ = MusicState::Stopped;
}

// Call it with mutex_ held. std::exchange returns the old flag, so only the first call tries to
// open; after a failure later calls return null at once, until End clears the flag.
Mixer* AudioEngine::OpenMixer() {
    if (!std::exchange(triedToOpen_, true)) {
        mixer_ = Mixer::Open();
        if (mixer_) mixer_->SetVolumes(musicVolume_, effectsVolume_);
    }
    return mixer_.get();
}

}  // namespace engine
