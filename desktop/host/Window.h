#pragma once

#include <memory>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace desktop {

struct WindowSize {
    int width = 1136;
    int height = 640;
};

// An SDL window whose OpenGL ES 2.0 context is current on the thread that made it. The game lays itself out once, so
// the window cannot be resized.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    // Throws std::runtime_error without a display or without OpenGL ES.
    Window(WindowSize size, Mode mode);

    // In pixels.
    WindowSize Size() const;
    // From the coordinates of mouse events, which differ on a dense screen.
    engine::Point ToPixels(int x, int y) const;

    void Present();
    // Drops the context with all its objects and makes an empty one, as a phone may in the background.
    void RecreateContext();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace desktop
