/*
 * Answers the Java side through SDL, the network interfaces and helper programs. ShowDialog starts
 * the message box as a child process and returns; the owner then calls TakeDialogAnswer again and
 * again until the child's exit status tells which button was chosen.
 */
#include "desktop/launcher/DesktopShell.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "desktop/host/InstallFolder.h"
#include "desktop/launcher/QuitRequest.h"
#include "engine/core/Log.h"

namespace desktop {
namespace {

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // a request will tell
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // Accepts an interface that is running and is not the loopback one, which would be there
        // without a network as well.
        if ((each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

}  // namespace

bool DesktopShell::IsOnline() {
    return serverIsLocal_ || HasNetworkInterface();
}

void DesktopShell::KeepScreenOn(bool keepOn) {
    keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopShell::OpenLink(const std::string& url) {
    engine::Log("Opening %s", url.c_str());
    // setsid returns at once, and the browser outlives the game.
    ChildProcess({"setsid", "--fork", "xdg-open", url}, "/dev/null").Wait();
}

void DesktopShell::ShowDialog(const Dialog& dialog) {
    std::vector<std::string> command{InstallFolder() / "pawfall-dialog", dialog.title, dialog.message};
    command.insert(command.end(), dialog.buttons.begin(), dialog.buttons.end());
    buttonCount_ = static_cast<int>(dialog.buttons.size());
    // Were an older dialog still held, emplace would destroy it first and so kill its process.
    dialog_.emplace(command);
}

void DesktopShell::Quit() {
    quit::Request();
}

void DesktopShell::ReportJvmLine(const std::string& line) {
    engine::Log("[JVM] %s", line.c_str());
}

std::optional<int> DesktopShell::TakeDialogAnswer() {
    const std::optional<int> status = dialog_ ? dialog_->Poll() : std::nullopt;
    if (!status) return std::nullopt;
    dialog_.reset();
    // The exit status is the button's index. With two buttons, 0 and 1 are answers, while 127 for
    // a program that did not start, or 137 for a killed one, becomes kNoButton.
    return *status < buttonCount_ ? *status : kNoButton;
}

}  // namespace desktop
