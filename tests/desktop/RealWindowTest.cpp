#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

#include "tests/desktop/RunningGame.h"

namespace {

using namespace support;

// An X server of the test's own, and a hand on its mouse and keyboard.
class VirtualDisplay {
public:
    VirtualDisplay() {
        EXPECT_TRUE(WaitUntil([this] { return folder_.Read("display").ends_with('\n') || server_.Poll(); }));
        variable_ = "DISPLAY=:" + std::to_string(std::stoi(folder_.Read("display")));
    }
    // Killing it would leave its socket behind.
    ~VirtualDisplay() {
        server_.Signal(SIGTERM);
        server_.Wait();
    }

    const std::string& Variable() const { return variable_; }

    // Runs xdotool and gives the lines that it prints.
    Words Do(Words command) const {
        command.insert(command.begin(), {"env", variable_, "xdotool"});
        desktop::ChildProcess(command, folder_ / "answer").Wait();
        std::istringstream answer(folder_.Read("answer"));
        Words lines;
        for (std::string line; std::getline(answer, line);) lines.push_back(line);
        return lines;
    }
    // The visible window of that program, or "".
    std::string WindowOf(const std::string& program) const {
        const Words found = Do({"search", "--onlyvisible", "--class", "^" + program + "$"});
        return found.empty() ? "" : found.front();
    }

private:
    TempFolder folder_;
    desktop::ChildProcess server_{
        {"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 800x600x24 -noreset -nolisten tcp 2>/dev/null"},
        folder_ / "display"};
    std::string variable_;
};

TEST(RealWindow, TakesTheMouseGoesToTheBackgroundWhileHiddenAndQuitsThroughEscape) {
    const VirtualDisplay display;
    RunningGame game({"--size", "480x320"}, {display.Variable(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(game.Starts()) << game.Terminal() << game.Log();
    const std::string window = display.WindowOf("pawfall");
    ASSERT_THAT(display.Do({"getwindowgeometry", window}), testing::Contains("  Geometry: 480x320"));

    // Where a new player's welcome popup will have its button.
    ASSERT_TRUE(game.RunsUntil([&] {
        display.Do({"mousemove", "--window", window, "240", "255", "click", "1"});
        return game.HasLogged("Playing effect Click.wav");
    })) << game.Log();

    display.Do({"windowunmap", "--sync", window});
    ASSERT_TRUE(game.RunsUntil([&] { return game.HasBeenInBackground(); }));
    display.Do({"windowmap", "--sync", window});

    ASSERT_TRUE(WaitUntil([&] {
        const std::string dialog = display.WindowOf("pawfall-dialog");
        display.Do(dialog.empty() ? Words{"windowfocus", window, "key", "Escape"}
                                  : Words{"windowfocus", dialog, "key", "Return"});
        return game.Process().Poll();
    })) << game.Log();
    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_EQ(game.Terminal(), "");
}

}  // namespace
