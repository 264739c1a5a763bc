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
    Words Windows() const { return Do({"search", "--onlyvisible", "--name", "Pawfall Slots"}); }

private:
    TempFolder folder_;
    desktop::ChildProcess server_{
        {"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 800x600x24 -noreset -nolisten tcp 2>/dev/null"},
        folder_ / "display"};
    std::string variable_;
};

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Starts()) << game_.Terminal() << game_.Log();
        window_ = display_.Windows().at(0);
    }

    void Press(const std::string& window, const std::string& key) {
        display_.Do({"windowfocus", "--sync", window, "key", key});
    }

    VirtualDisplay display_;
    RunningGame game_{{"--size", "480x320"}, {display_.Variable()}};
    std::string window_;
};

TEST_F(RealWindow, GoesToTheBackgroundWhileHiddenAndQuitsThroughEscapeAndItsDialog) {
    EXPECT_THAT(display_.Do({"getwindowgeometry", window_}), testing::Contains("  Geometry: 480x320"));
    display_.Do({"windowunmap", "--sync", window_});
    ASSERT_TRUE(game_.RunsUntil([&] { return game_.HasBeenInBackground(); }));
    display_.Do({"windowmap", "--sync", window_});

    // The splash screen takes no notice of Back; the screens after it ask.
    ASSERT_TRUE(game_.RunsUntil([&] {
        Press(window_, "Escape");
        return display_.Windows().size() == 2;
    })) << game_.Log();
    Words dialogs = display_.Windows();
    std::erase(dialogs, window_);
    Press(dialogs.at(0), "Return");
    EXPECT_EQ(game_.ExitStatus(), 0);
    EXPECT_EQ(game_.Terminal(), "");
}

}  // namespace
