/*
 * Launches the game through `env` with its home in a temporary folder, and lets a test follow it
 * from outside through its process, its captured terminal output and the files it writes. The
 * waiting methods poll the process and read those files again each time, so they see the game's
 * progress without any hook inside it.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/host/ChildProcess.h"
#include "desktop/host/InstallFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace support {

using Words = std::vector<std::string>;

// The real `pawfall` in a process of its own, with a fresh home and no display but the one that `environment` names.
class RunningGame {
public:
    static constexpr char kOffscreen[] = "SDL_VIDEODRIVER=offscreen";

    explicit RunningGame(const Words& arguments, const Words& environment = {kOffscreen},
                         const std::filesystem::path& folder = desktop::InstallFolder()) {
        // The words of `environment` come after these, so they can set again what is unset here,
        // and `env` takes the first word that is not an assignment as the program to run.
        Words command{"env",
                      "--unset=DISPLAY",
                      "--unset=WAYLAND_DISPLAY",
                      "--unset=SDL_VIDEODRIVER",
                      "XDG_RUNTIME_DIR=" + home_ / "",
                      "XDG_DATA_HOME=" + home_ / ""};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(folder / "pawfall");
        command.insert(command.end(), arguments.begin(), arguments.end());
        process_.emplace(command, home_ / "terminal");
    }

    desktop::ChildProcess& Process() { return *process_; }
    // The default one.
    std::filesystem::path DataFolder() const { return home_ / "pawfall"; }
    std::string Terminal() const { return home_.Read("terminal"); }
    std::string Log() const { return ReadFile(DataFolder() / "pawfall.log"); }
    bool HasLogged(const std::string& text) const { return Log().find(text) != std::string::npos; }
    bool HasBeenInBackground() const {
        return ReadFile(DataFolder() / "settings.txt").find("enteredBackgroundTime") != std::string::npos;
    }

    // False when the game ends first.
    template <typename Condition>
    [[nodiscard]] bool RunsUntil(Condition condition) {
        // The last Poll() turns the answer to false when the condition holds but the game has
        // already ended. A timeout gives false as well.
        return WaitUntil([&] { return condition() || process_->Poll(); }) && !process_->Poll();
    }
    [[nodiscard]] bool Starts() {
        return RunsUntil([this] { return HasLogged("App start loading successfully"); });
    }
    // None when it does not end.
    std::optional<int> ExitStatus() {
        return WaitUntil([this] { return process_->Poll(); }) ? process_->Poll() : std::nullopt;
    }

private:
    // Declared before the process, so that it is made first and destroyed last: the game's files
    // need the folder while it runs.
    TempFolder home_;
    std::optional<desktop::ChildProcess> process_;
};

}  // namespace support
