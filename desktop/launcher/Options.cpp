/*
 * Turns the command line into an Options, or into an exception whose text is one sentence for the
 * user. Parse has Describe register the options with CLI11, whose own parse then runs the small
 * parsing functions on the values and so fills the Options in place. A value that is turned down
 * leaves its function as a Refusal and gets the option's name in Describe. Errors that CLI11 finds
 * by itself are reworded by Explain.
 */
#include "desktop/launcher/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// ParseSize's message and the help for --size spell these limits out as text, so a change here has
// to be made there too.
constexpr WindowSize kSmallest{480, 320};
constexpr int kLargestSide = 8192;

// A relative or empty XDG_DATA_HOME is passed over, as the XDG convention asks, and HOME is used
// instead. An empty HOME counts as unset.
fs::path DefaultDataFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "pawfall";
    const char* const home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return fs::path(home) / ".local/share/pawfall";
}

// A value that an option turns down, told as what the option needs; the option's name goes in front of it.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One plain sentence for a wrong command line, such as "--size needs a value (see --help)".
std::runtime_error Mistake(const std::string& sentence) {
    return std::runtime_error(sentence + " (see --help)");
}

// The four-digit limit keeps std::stoi far from overflow. "1136x640" is taken; "400x600" matches
// but is too narrow, "9999x600" matches but is too wide, and "10000x600" does not match at all.
WindowSize ParseSize(const std::string& text) {
    std::smatch match;
    if (std::regex_match(text, match, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
        const WindowSize size{std::stoi(match[1]), std::stoi(match[2])};
        const bool largeEnough = size.width >= kSmallest.width && size.height >= kSmallest.height;
        if (largeEnough && std::max(size.width, size.height) <= kLargestSide) return size;
    }
    throw Refusal("needs WIDTHxHEIGHT, from 480x320 to 8192x8192, not " + text);
}

std::string ParseServerUrl(const std::string& text) {
    std::smatch match;
    if (std::regex_match(text, match, std::regex(R"((https?://[^/\s]\S*?)/*)"))) return match[1];
    throw Refusal("needs an address such as http://127.0.0.1:8080, not " + text);
}

// Splits at the first equals sign, so a value may hold more of them: "a=b=c" gives "a" and "b=c",
// and "a=" gives an empty value.
std::pair<std::string, std::string> ParseSetting(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) throw Refusal("needs NAME=VALUE, not " + text);
    return {text.substr(0, equals), text.substr(equals + 1)};
}

fs::path ParseProfile(const std::string& text) {
    if (!fs::is_regular_file(text)) throw Refusal("needs a file, and there is none at " + text);
    return fs::absolute(text);
}

// The callbacks registered here write to options only while the app parses, so both objects must
// live until then.
void Describe(CLI::App& app, Options& options) {
    const auto add = [&app](const char* name, const char* value, const char* help, auto take) {
        const auto takeOrRefuse = [name, take](const std::string& text) {
            try {
                take(text);
            } catch (const Refusal& refusal) {
                // Mistake makes a plain std::runtime_error, not a CLI::ParseError, so the handlers
                // in Options::Parse let it through with its wording intact.
                throw Mistake(std::string(name) + " " + refusal.what());
            }
        };
        return app.add_option(name)->description(help)->option_text(value)->each(takeOrRefuse);
    };
    // Replaces CLI11's default help flag, which would also answer to -h.
    app.set_help_flag("--help", "Show these options");
    add("--server", "URL", "Play against this server instead of the built-in one",
        [&](const std::string& text) { options.serverUrl = ParseServerUrl(text); });
    add("--data-dir", "DIR",
        "Keep progress, settings and the log here (default: ~/.local/share/pawfall, or $XDG_DATA_HOME/pawfall)",
        [&](const std::string& text) { options.dataFolder = text; });
    add("--size", "WxH", "The window's size, from 480x320 up (default: 1136x640)",
        [&](const std::string& text) { options.size = ParseSize(text); });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    add("--facebook-profile", "FILE", "Answer Facebook sign-in from this file's id=, name=, ... lines",
        [&](const std::string& text) { options.facebookProfile = ParseProfile(text); });
    // CLI11 accepts an option only once unless told otherwise; take_all lets --setting be
    // repeated, and the pairs keep their order.
    add("--setting", "NAME=VALUE", "Change one of the library's settings, such as storePageUrl",
        [&](const std::string& text) { options.settings.push_back(ParseSetting(text)); })
        ->take_all();
    app.add_flag("--statistics", options.statistics, "Show the frame rate");
    app.add_flag("--verbose", options.verbose, "Log to the terminal instead of the log file in the data folder");
}

// The option that a parse error names, if any: CLI11 puts it first ("--size: ...") or after a colon ("...: --size =
// x").
const CLI::Option* Culprit(const CLI::App& app, const std::string& message) {
    for (const CLI::Option* option : app.get_options()) {
        const std::string name = option->get_name();
        // Searching backwards from position 0 is a test for the start of the message. The colon or
        // space after the name keeps it from matching a longer name that begins the same way.
        if (message.rfind(name + ":", 0) == 0 || message.find(": " + name + " ") != std::string::npos) return option;
    }
    return nullptr;
}

// Says what was wrong with the command line in words of its own.
std::runtime_error Explain(const CLI::App& app, const CLI::ParseError& error) {
    const std::string message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::vector<std::string> extras = app.remaining();
        if (!extras.empty()) return Mistake(extras.front() + " is not an option");
    }
    if (const CLI::Option* option = Culprit(app, message)) {
        const std::string name = option->get_name();
        // The kind of error is tested before the kind of option; an option that expects at most
        // zero values is a flag, as in "--verbose=x". Whatever fits neither case keeps CLI11's own
        // message.
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return Mistake(name + " needs a value");
        if (option->get_expected_max() == 0) return Mistake(name + " takes no value");
    }
    return Mistake(message);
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
        throw Explain(app, error);
    }
    // The default is worked out only when no folder was given, so a missing HOME does no harm
    // beside --data-dir. The absolute path no longer depends on the working folder.
    options.dataFolder = fs::absolute(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);
    return options;
}

}  // namespace desktop
