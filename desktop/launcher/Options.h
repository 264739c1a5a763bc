#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/host/Window.h"

namespace desktop {

// The command line.
struct Options {
    // None when it only asked for help, which has been printed. Throws std::runtime_error for a wrong one.
    static std::optional<Options> Parse(int argc, char** argv);

    std::string serverUrl;  // empty for the embedded server
    std::filesystem::path dataFolder;
    std::filesystem::path facebookProfile;
    std::vector<std::pair<std::string, std::string>> settings;
    WindowSize size;
    bool fullscreen = false;
    bool statistics = false;
    bool verbose = false;
};

}  // namespace desktop
