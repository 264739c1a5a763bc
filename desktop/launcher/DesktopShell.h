#pragma once

#include <optional>

#include "desktop/host/ChildProcess.h"
#include "desktop/host/Shell.h"

namespace desktop {

// The real desktop: its browser, its message boxes, its screen saver and its network.
class DesktopShell : public Shell {
public:
    // A server on this computer is within reach even without a network.
    explicit DesktopShell(bool serverIsLocal) : serverIsLocal_(serverIsLocal) {}

    bool IsOnline() override;
    void KeepScreenOn(bool keepOn) override;
    void OpenLink(const std::string& url) override;
    void ShowDialog(const Dialog& dialog) override;
    void Quit() override;
    void ReportJvmLine(const std::string& line) override;

    bool HasDialog() const { return dialog_.has_value(); }
    // Once, when the dialog has closed: the index of its button, or kNoButton.
    std::optional<int> TakeDialogAnswer();
    void DismissDialog() { dialog_.reset(); }

private:
    const bool serverIsLocal_;
    std::optional<ChildProcess> dialog_;
    int buttonCount_ = 0;
};

}  // namespace desktop
