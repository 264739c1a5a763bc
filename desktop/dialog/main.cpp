// pawfall-dialog TITLE MESSAGE BUTTON...
//
// Shows one dialog and exits with the index of the button pressed, or with 100 for none. It is a process of its own so
// that the game goes on behind it. SDL's message box would not do: it needs X fonts that many desktops lack.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "desktop/dialog/DialogBox.h"

namespace {

using desktop::DialogBox;

constexpr int kFirstButtonArgument = 3;
constexpr int kNoButton = 100;
// The Escape that opened the dialog may still be down as it gets the focus, and then arrives as a new press.
constexpr Uint32 kHeldKeyMilliseconds = 100;

void Present(SDL_Window* window, const DialogBox& box, int selectedButton) {
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> picture(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.Width(), box.Height()), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(picture.get()), cairo_destroy);
    box.Draw(canvas.get(), selectedButton);
    cairo_surface_flush(picture.get());

    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels(
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(picture.get()), box.Width(), box.Height(), 0,
                                           cairo_image_surface_get_stride(picture.get()), SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    SDL_BlitSurface(pixels.get(), nullptr, SDL_GetWindowSurface(window), nullptr);
    SDL_UpdateWindowSurface(window);
}

// The pointer, Tab and the arrows select a button; a click or Return presses it.
int AwaitAnswer(SDL_Window* window, const DialogBox& box, int buttonCount) {
    const auto buttonAt = [&](int x, int y) { return box.ButtonAt({static_cast<float>(x), static_cast<float>(y)}); };
    int selected = 0;
    Uint32 focusTime = 0;
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        const int shown = selected;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            focusTime = event.window.timestamp;
        } else if (event.type == SDL_MOUSEMOTION) {
            selected = buttonAt(event.motion.x, event.motion.y).value_or(selected);
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
            if (const auto button = buttonAt(event.button.x, event.button.y)) return *button;
        } else if (event.type == SDL_KEYDOWN && !event.key.repeat &&
                   event.key.timestamp > focusTime + kHeldKeyMilliseconds) {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return selected;
            if (key == SDLK_TAB || key == SDLK_LEFT || key == SDLK_RIGHT) selected = (selected + 1) % buttonCount;
            if (key == SDLK_ESCAPE) break;
        }
        if (selected != shown || event.type == SDL_WINDOWEVENT) Present(window, box, selected);
    }
    return kNoButton;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc <= kFirstButtonArgument) return kNoButton;
    const DialogBox box(argv[2], {argv + kFirstButtonArgument, argv + argc});

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* const window = SDL_CreateWindow(argv[1], SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box.Width(),
                                                box.Height(), SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_HIDDEN);
    // Asking for the surface may make the window anew, which should not be seen.
    if (!window || !SDL_GetWindowSurface(window)) {
        std::fprintf(stderr, "Cannot show a dialog: %s\n", SDL_GetError());
        return kNoButton;
    }
    SDL_ShowWindow(window);
    // The window and the font libraries' caches go with the process.
    std::_Exit(AwaitAnswer(window, box, argc - kFirstButtonArgument));
}
