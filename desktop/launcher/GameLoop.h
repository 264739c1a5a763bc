#pragma once

#include <SDL.h>

#include <chrono>

#include "desktop/host/Activity.h"
#include "desktop/host/Window.h"
#include "desktop/launcher/DesktopShell.h"

namespace desktop {

// Gives the game its frames at the pace that it asks for, and the window's events as a phone's.
class GameLoop {
public:
    GameLoop(Activity& activity, Window& window, DesktopShell& shell)
        : activity_(activity), window_(window), shell_(shell) {}

    // Launches the game. Returns after a request to quit, with the game in the background.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
    void Touch(engine::TouchPhase phase, int finger, engine::Point point);
    void SetInBackground(bool inBackground);

    Activity& activity_;
    Window& window_;
    DesktopShell& shell_;
    Clock::time_point nextFrame_;
    bool inBackground_ = false;
    bool mouseDown_ = false;
};

}  // namespace desktop
