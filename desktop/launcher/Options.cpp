#include "desktop/launcher/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr WindowSize kSmallest{480, 320};
constexpr int kLargestSide = 8192;

fs::path DefaultDataFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "pawfall";
    const char* const home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return fs::path(home) / ".local/share/pawfall";
}

WindowSize ParseSize(const std::string& text) {
    std::smatch match;
    if (std::regex_match(text, match, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
        const WindowSize size{std::stoi(match[1]), std::stoi(match[2])};
        const bool largeEnough = size.width >= kSmallest.width && size.height >= kSmallest.height;
        if (largeEnough && std::max(size.width, size.height) <= kLargestSide) return size;
    }
    throw CLI::ValidationError("expected WIDTHxHEIGHT, from 480x320 to 8192x8192");
}

std::string ParseServerUrl(const std::string& text) {
    std::smatch match;
    if (std::regex_match(text, match, std::regex(R"((https?://[^/\s]\S*?)/*)"))) return match[1];
    throw CLI::ValidationError("expected an address such as http://127.0.0.1:8080");
}

std::pair<std::string, std::string> ParseSetting(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) throw CLI::ValidationError("expected NAME=VALUE");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

void Describe(CLI::App& app, Options& options) {
    const auto add = [&app](const char* name, const char* value, const char* help, auto take) {
        return app.add_option(name)->description(help)->option_text(value)->each(take);
    };
    add("--server", "URL", "Play against this server instead of the built-in one",
        [&](const std::string& text) { options.serverUrl = ParseServerUrl(text); });
    add("--data-dir", "DIR", "Keep progress, settings and the log here (default: ~/.local/share/pawfall)",
        [&](const std::string& text) { options.dataFolder = text; });
    add("--size", "WxH", "The window's size (default: 1136x640)",
        [&](const std::string& text) { options.size = ParseSize(text); });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    add("--facebook-profile", "FILE", "Answer Facebook sign-in from this file's id=, name=, ... lines",
        [&](const std::string& text) { options.facebookProfile = fs::absolute(text); })
        ->check(CLI::ExistingFile);
    add("--setting", "NAME=VALUE", "Change one of the library's settings, such as storePageUrl",
        [&](const std::string& text) { options.settings.push_back(ParseSetting(text)); })
        ->take_all();
    app.add_flag("--statistics", options.statistics, "Show the frame rate");
    app.add_flag("--verbose", options.verbose, "Log to the terminal instead of the data folder");
}

}  // namespace

std::optional<Options> Options::Parse(int argc, char** argv) {
    Options options;
    CLI::App app("Pawfall Slots. The mouse is your finger, and Escape is Back.", "pawfall");
    Describe(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    options.dataFolder = fs::absolute(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);
    return options;
}

}  // namespace desktop
