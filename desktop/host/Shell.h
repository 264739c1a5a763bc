#pragma once

#include <string>
#include <vector>

namespace desktop {

struct Dialog {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// What the Java side asks of the program around it (see Shell.java): the real desktop, or a test that watches.
// Calls come on the game thread unless noted.
class Shell {
public:
    static constexpr int kNoButton = -1;

    virtual ~Shell() = default;

    // Any thread.
    virtual bool IsOnline() = 0;
    virtual void KeepScreenOn(bool keepOn) = 0;
    // The address is http, https or mailto.
    virtual void OpenLink(const std::string& url) = 0;
    // Returns at once; no other dialog comes until Activity::CloseDialog has given the answer.
    virtual void ShowDialog(const Dialog& dialog) = 0;
    virtual void Quit() = 0;
    // A line that the JVM itself prints, such as a warning of checked JNI. Any thread.
    virtual void ReportJvmLine(const std::string& line) = 0;
};

}  // namespace desktop
