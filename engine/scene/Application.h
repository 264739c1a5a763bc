#pragma once

#include "engine/core/Object.h"

namespace engine {

enum class TargetPlatform { Linux = 1, Android = 3, Tablet = 5 };

// The game as the host sees it. One exists at a time, and all three callbacks arrive on the game thread.
class Application : public Object {
public:
    Application();
    ~Application() override;

    // None before the renderer has started.
    static Application* Current();
    static TargetPlatform GetTargetPlatform();

    // Launches the application; false when it refused.
    bool Run();

    virtual bool OnLaunch() = 0;
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;
};

// Makes the engine draw again after the GL context was lost and made anew: the state cache, the engine's own programs
// and the cached textures. Posts kComeToForegroundEvent and restores the director's GL defaults.
void RestoreGraphics();

}  // namespace engine
