#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>

#include "tests/desktop/RunningGame.h"

namespace support {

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

}  // namespace support
