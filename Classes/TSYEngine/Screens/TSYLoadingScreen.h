#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "TSYEngine/Screens/TSYGameScreen.h"

namespace tessaly {

// Performs every full change of screen: fades to black, empties the stack, loads the next screen's textures one a
// frame, pushes it, and fades back in once it reveals itself. It is never on the stack itself.
class TSYLoadingScreen : public TSYGameScreen {
public:
    static TSYLoadingScreen& GetInstance();

    // A screen that is still waiting to be pushed is dropped for the new one.
    void LoadScreen(engine::Ref<TSYGameScreen> next);
    // Ignored until the next screen has been pushed, so that no other screen can call the change off.
    void RevealScreen();
    // Safe from any thread.
    bool IsLoadingSomething() const { return running_; }

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void ScreenFade() const;

    // Both in frames.
    static float GetTransitionTime() { return 25; }
    static int GetWaitTime() { return 0; }

    static engine::Point PointMake(float x, float y) { return {x, y}; }
    void AddTextureForNextScreen(const std::string& name);
    void AddTexturesForNextScreen(const std::vector<std::string>& names);
    void RemoveTextureArray() { textureNames_.clear(); }

private:
    enum class Phase { FadingOut, LoadingTextures, Covered, FadingIn };

    TSYLoadingScreen() = default;
    void LoadNextTextureOrPush();

    engine::Ref<TSYGameScreen> next_;
    std::vector<std::string> textureNames_;
    std::size_t textureIndex_ = 0;
    Phase phase_ = Phase::Covered;
    int frame_ = 0;
    float alpha_ = 0;
    std::atomic<bool> running_ = false;
};

}  // namespace tessaly
