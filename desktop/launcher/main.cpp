// pawfall: the game on a desktop.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "desktop/host/InstallFolder.h"
#include "desktop/launcher/DataFolderLock.h"
#include "desktop/launcher/GameLoop.h"
#include "desktop/launcher/LogFile.h"
#include "desktop/launcher/Options.h"
#include "desktop/launcher/QuitRequest.h"
#include "server/GameServer.h"

namespace desktop {
namespace {

constexpr char kStatisticsFont[] = "Aachen BT";

// The JVM and the library's workers never stop, so no static destructor may run.
[[noreturn]] void Exit(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

bool IsLocal(const std::string& serverUrl) {
    const auto hasHost = [&](const char* host) {
        return serverUrl.find(std::string("://") + host) != std::string::npos;
    };
    return serverUrl.empty() || hasHost("127.") || hasHost("localhost") || hasHost("[::1]");
}

// libcurl would send even the requests for this computer to the user's web proxy.
void BypassProxy() {
    setenv("no_proxy", "*", 1);
}

// The server's URL is set first and the user's settings follow in the order given. A name that
// SetSetting turns down ends the start with an exception, which main prints.
void Configure(Activity& activity, const Options& options, const std::string& serverUrl) {
    activity.SetSetting("serverUrl", serverUrl);
    for (const auto& [name, value] : options.settings) {
        if (!activity.SetSetting(name, value)) throw std::runtime_error("there is no setting named " + name);
    }
    activity.UseFacebookProfile(options.facebookProfile);
    if (options.statistics) activity.ShowStatistics(kStatisticsFont);
}

server::ServerOptions EmbeddedServerOptions(const Options& options) {
    server::ServerOptions embedded;
    embedded.dataFolder = options.dataFolder / "server";
    return embedded;
}

// The order matters: the environment is changed before the signal thread starts, since setenv is
// not made for concurrent use, and the signals are blocked before later threads can inherit the
// mask. The lock on the data folder comes before the log, the activity and the server, which are
// all given paths in it.
[[noreturn]] void Play(const Options& options) {
    if (IsLocal(options.serverUrl)) BypassProxy();
    quit::ListenForSignals();
    const DataFolderLock lock(options.dataFolder);
    std::optional<LogFile> log;
    if (!options.verbose) log.emplace(options.dataFolder / "pawfall.log");

    DesktopShell shell(IsLocal(options.serverUrl));
    Activity activity(shell, options.dataFolder, InstalledPackage(), jvm::JniChecks::Off);
    if (!activity.HasPackage()) throw std::runtime_error("cannot read the package " + InstalledPackage().string());

    // Declared outside the if so that the server lives as long as the game loop. It has to be
    // started before Configure, which needs its URL.
    std::optional<server::GameServer> embedded;
    if (options.serverUrl.empty()) embedded.emplace(EmbeddedServerOptions(options));
    Configure(activity, options, embedded ? embedded->Url() : options.serverUrl);

    Window window(options.size, options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    GameLoop(activity, window, shell).Run();
    // Leaves without unwinding, so the objects above are not destroyed. Only an exception runs
    // their destructors, in reverse order, before main reports it.
    Exit(EXIT_SUCCESS);
}

}  // namespace
}  // namespace desktop

// Parse returns none after printing the help, which counts as success. A failure in Parse or Play
// becomes one line on stderr, and Exit is used because threads may already be running.
int main(int argc, char** argv) {
    try {
        if (const auto options = desktop::Options::Parse(argc, argv)) desktop::Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pawfall: %s\n", error.what());
        desktop::Exit(EXIT_FAILURE);
    }
}
