#include "desktop/host/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string>

namespace desktop {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void StartVideo(Window::Mode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (mode == Window::Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL would fall back on a window that nobody can see. SDL_VIDEODRIVER still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open the game on");
}

// A software driver keeps textures on the heap. Left to itself, the allocator soon serves blocks of a large sheet's
// size from its arena, where the holes that a machine's sheets leave are seldom given back; mapped apiece, they go
// back when freed. Smaller blocks, such as a popup's, stay in the arena, which serves them without page faults.
void MapLargeBlocks() {
    constexpr int kLargeBlockBytes = 2 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

// For the rest of the process: drivers do not free what they hold when they are unloaded.
void LoadGL() {
    MapLargeBlocks();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load OpenGL ES");
}

SDL_Window* OpenWindow(WindowSize size, Window::Mode mode) {
    StartVideo(mode);
    LoadGL();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::Fullscreen) {
        // Some window managers resize a window only later, when the game has already measured it.
        SDL_DisplayMode screen;
        if (SDL_GetDesktopDisplayMode(0, &screen) == 0) size = {screen.w, screen.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("Pawfall Slots", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, flags);
    if (!window) Fail("cannot open a window");
    return window;
}

}  // namespace

Window::Window(WindowSize size, Mode mode)
    : window_(OpenWindow(size, mode), SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    RecreateContext();
}

WindowSize Window::Size() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

engine::Point Window::ToPixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const float density = static_cast<float>(Size().width) / static_cast<float>(width);
    return engine::Point{static_cast<float>(x), static_cast<float>(y)} * density;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::RecreateContext() {
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("cannot start OpenGL ES 2.0");
    // Animations count frames, so the pace is the host's to keep, not the monitor's.
    SDL_GL_SetSwapInterval(0);
}

}  // namespace desktop
