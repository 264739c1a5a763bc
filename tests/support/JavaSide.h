#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/host/Activity.h"
#include "tests/support/Launches.h"
#include "tests/support/LogWatcher.h"

namespace support {

// The real Java side in a real JVM, under -Xcheck:jni unless asked otherwise, on a fresh data folder, with the library
// loaded. It notes what would reach the desktop. A JNI warning fails the test, and so does a Java method that is
// missing or throws.
class JavaSide : private desktop::Shell {
public:
    // The package is the one that the engine reads now, such as a TestPackage made earlier; there need not be one.
    JavaSide();
    explicit JavaSide(const std::filesystem::path& package,
                      desktop::jvm::JniChecks checks = desktop::jvm::JniChecks::On);
    ~JavaSide() override;

    desktop::Activity& Activity() { return activity_; }
    const std::filesystem::path& DataPath() const { return dataFolder_.Path(); }
    // The absolute path of a name in the documents folder.
    std::string Document(std::string_view name) const { return DataPath() / "documents" / name; }

    // What IsConnectedToNetwork answers; true at first.
    void SetOnline(bool online) { online_ = online; }
    // From now on Facebook sign-in succeeds. The default has two friends who play and one who does not.
    static constexpr char kFacebookId[] = "1000123";
    void GiveFacebookProfile();
    void GiveFacebookProfile(std::string_view properties);

    const std::vector<std::string>& OpenedLinks() const { return links_; }
    const std::optional<desktop::Dialog>& ShownDialog() const { return dialog_; }
    void AnswerDialog(int button);
    bool HasQuit() const { return quit_; }
    bool KeepsScreenOn() const { return keepsScreenOn_; }

    // For a test that calls a missing or throwing method on purpose.
    void AllowFailedCalls() { failedCallsAllowed_ = true; }

private:
    bool IsOnline() override { return online_; }
    void KeepScreenOn(bool keepOn) override { keepsScreenOn_ = keepOn; }
    void OpenLink(const std::string& url) override { links_.push_back(url); }
    void ShowDialog(const desktop::Dialog& dialog) override { dialog_ = dialog; }
    void Quit() override { quit_ = true; }
    void ReportJvmLine(const std::string& line) override;

    // How the library's log begins a Java method that is missing or threw: the only lines kept.
    static constexpr std::string_view kFailedCall = "Java method ";

    LogWatcher log_;
    DataFolder dataFolder_;
    std::vector<std::string> links_;
    std::optional<desktop::Dialog> dialog_;
    std::atomic<bool> online_ = true;
    bool keepsScreenOn_ = false;
    bool quit_ = false;
    bool failedCallsAllowed_ = false;
    desktop::Activity activity_;
};

}  // namespace support
