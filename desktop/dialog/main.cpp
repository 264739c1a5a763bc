// pawfall-dialog TITLE MESSAGE BUTTON...
//
// Shows one message box and exits with the index of the button pressed, or with 100 for none. SDL's message box blocks
// its process, so it has one of its own: the game goes on behind it, and can still be closed.

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFirstButtonArgument = 3;
constexpr int kNoButton = 100;

// The box would grow as wide as the longest line.
std::string Wrap(const std::string& text) {
    constexpr std::size_t kColumns = 60;
    std::string wrapped;
    std::size_t column = 0;
    for (const char c : text) {
        const bool breaks = c == '\n' || (c == ' ' && column >= kColumns);
        wrapped += breaks ? '\n' : c;
        column = breaks ? 0 : column + 1;
    }
    return wrapped;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc <= kFirstButtonArgument) return kNoButton;

    // Return presses the first button and Escape the second.
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int index = 0; kFirstButtonArgument + index < argc; ++index) {
        buttons.push_back({0, index, argv[kFirstButtonArgument + index]});
    }
    buttons[0].flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (buttons.size() > 1) buttons[1].flags = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

    const std::string message = Wrap(argv[2]);
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 nullptr,
                                 argv[1],
                                 message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) std::fprintf(stderr, "Cannot show a dialog: %s\n", SDL_GetError());
    return pressed < 0 ? kNoButton : pressed;
}
