/*
 * Forwards a screen's sound calls to the one shared AudioEngine and keeps no record of what was
 * started. Stopping or pausing all effects therefore also reaches effects that other screens
 * began. The id that PlaySoundEffectSimple returns is what StopSoundEffectWithID takes, so a
 * caller that wants to end one effect alone, such as a looping one, has to keep it.
 */
#include "TSYEngine/Screens/TSYGameScreen.h"

namespace tessaly {

using engine::AudioEngine;

void TSYGameScreen::PlayBackgroundMusic(const std::string& file, bool loop) {
    AudioEngine::GetInstance().PlayBackgroundMusic(file, loop);
}

AudioEngine::EffectId TSYGameScreen::PlaySoundEffectSimple(const std::string& file, bool loop) {
    return AudioEngine::GetInstance().PlayEffect(file, loop);
}

void TSYGameScreen::StopSoundEffectWithID(AudioEngine::EffectId id) {
    AudioEngine::GetInstance().StopEffect(id);
}

void TSYGameScreen::StopAllSoundEffects() {
    AudioEngine::GetInstance().StopAllEffects();
}

void TSYGameScreen::StopBackgroundMusic() {
    AudioEngine::GetInstance().StopBackgroundMusic();
}

void TSYGameScreen::PauseBackgroundMusic() {
    AudioEngine::GetInstance().PauseBackgroundMusic();
}

void TSYGameScreen::ResumeBackgroundMusic() {
    AudioEngine::GetInstance().ResumeBackgroundMusic();
}

bool TSYGameScreen::IsBackgroundMusicPlaying() {
    return AudioEngine::GetInstance().IsBackgroundMusicPlaying();
}

void TSYGameScreen::PauseAllSoundEffects() {
    AudioEngine::GetInstance().PauseAllEffects();
}

void TSYGameScreen::ResumeAllSoundEffects() {
    AudioEngine::GetInstance().ResumeAllEffects();
}

}  // namespace tessaly
