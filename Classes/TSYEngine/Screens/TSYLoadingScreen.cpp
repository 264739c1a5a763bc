/*
 * Runs a change of screen as a small state machine spread over many frames. LoadScreen starts it,
 * Draw moves the alpha, and Update switches the phase once the alpha has reached its end. After
 * the push it rests in Covered, still black, until RevealScreen starts the fade back. While
 * running_ is true the screen manager updates this object instead of the stack, so running_ has to
 * stay set until that last fade is over.
 */
#include "TSYEngine/Screens/TSYLoadingScreen.h"

#include <algorithm>
#include <utility>

#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Screens/TSYScreenManager.h"

namespace tessaly {

TSYLoadingScreen& TSYLoadingScreen::GetInstance() {
    static auto& instance = *new TSYLoadingScreen;
    return instance;
}

void TSYLoadingScreen::LoadScreen(engine::Ref<TSYGameScreen> next) {
    // Ahead of any names still listed, so that each lands in the slot of its own index.
    const std::vector<std::string> names = next->GetTextureNames();
    textureNames_.insert(textureNames_.begin(), names.begin(), names.end());
    next_ = std::move(next);
    alpha_ = 0;
    phase_ = Phase::FadingOut;
    running_ = true;
    LoadContent();
}

void TSYLoadingScreen::RevealScreen() {
    if (next_) return;
    alpha_ = 1;
    phase_ = Phase::FadingIn;
    LoadContent();
}

void TSYLoadingScreen::LoadContent() {
    // The index walks textureNames_ from the start again, so a new change of screen never resumes
    // halfway through the list of a dropped one.
    textureIndex_ = 0;
    frame_ = 0;
}

void TSYLoadingScreen::UnloadContent() {
    RemoveTextureArray();
}

void TSYLoadingScreen::Update(std::int64_t /*time*/) {
    ++frame_;
    if (phase_ == Phase::LoadingTextures) {
        LoadNextTextureOrPush();
    } else if (phase_ == Phase::FadingIn && alpha_ <= 0) {
        running_ = false;
    } else if (phase_ == Phase::FadingOut && alpha_ >= 1) {
        phase_ = Phase::LoadingTextures;
        TSYScreenManager::GetInstance().RemoveAllScreens();
    }
}

void TSYLoadingScreen::LoadNextTextureOrPush() {
    if (textureIndex_ < textureNames_.size()) {
        next_->textureSlots_.emplace_back(textureNames_[textureIndex_++]);
    } else if (frame_ >= GetWaitTime()) {
        // Settled first: as it loads, the screen reveals itself, or even starts another transition.
        phase_ = Phase::Covered;
        // Cleared before the push, so that names which the new screen adds while it loads are kept
        // for the change after this one.
        RemoveTextureArray();
        // The exchange empties next_ before AddScreen runs, so a RevealScreen called from the
        // screen's own LoadContent gets past its check.
        TSYScreenManager::GetInstance().AddScreen(std::exchange(next_, nullptr));
    }
}

void TSYLoadingScreen::Draw() {
    if (!running_) return;
    // Alpha moves here, not in Update, so a fade always lasts 25 drawn frames.
    const float step = 1 / GetTransitionTime();
    if (phase_ == Phase::FadingOut) alpha_ += step;
    if (phase_ == Phase::FadingIn) alpha_ -= step;
    ScreenFade();
}

void TSYLoadingScreen::ScreenFade() const {
    // Steps of 1 / 25 = 0.04 can carry alpha past 0 or 1 before Update ends the phase.
    GLUtils::DrawDimmingLayer(std::clamp(alpha_, 0.0f, 1.0f));
}

void TSYLoadingScreen::AddTextureForNextScreen(const std::string& name) {
    if (std::find(textureNames_.begin(), textureNames_.end(), name) == textureNames_.end()) {
        textureNames_.push_back(name);
    }
}

void TSYLoadingScreen::AddTexturesForNextScreen(const std::vector<std::string>& names) {
    textureNames_.insert(textureNames_.end(), names.begin(), names.end());
}

}  // namespace tessaly
