/*
 * Runs the Java activity with this object as its shell, records what it asks of the desktop, and
 * turns failed Java calls and JNI warnings into test failures.
 */
#include "tests/support/JavaSide.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"

namespace support {

JavaSide::JavaSide() : JavaSide(engine::files::PackagePath()) {}

// The log watcher is declared first and the activity last, so calls that fail while the activity
// starts are already kept.
JavaSide::JavaSide(const std::filesystem::path& package, desktop::jvm::JniChecks checks)
    : log_([](std::string_view line) { return line.find(kFailedCall) != std::string_view::npos; }),
      activity_(*this, dataFolder_.Path(), package, checks) {
    activity_.UseFacebookProfile({});
}

JavaSide::~JavaSide() {
    // The activity is destroyed only after this body, and must not call into a shell that is being
    // torn down.
    desktop::jvm::SetShell(nullptr);
    if (failedCallsAllowed_) return;
    for (const std::string& line : log_.Lines()) ADD_FAILURE() << line;
}

void JavaSide::GiveFacebookProfile() {
    GiveFacebookProfile(std::string("id=") + kFacebookId + R"(
        name=Robin Doe
        firstName=Robin
        lastName=Doe
        email=robin@example.com
        gender=female
        friends=1000124:Sam Poe, 1000125:Kim Roe
        nonPlayingFriends=1000126:Alex Moe)");
}

void JavaSide::GiveFacebookProfile(std::string_view properties) {
    const std::filesystem::path file = DataPath() / "facebook.properties";
    WriteFile(file, properties);
    activity_.UseFacebookProfile(file);
}

void JavaSide::AnswerDialog(int button) {
    ASSERT_TRUE(dialog_) << "no dialog is open";
    // Cleared before the answer goes out, since the answer may open another dialog, which a later
    // reset would wipe.
    dialog_.reset();
    activity_.CloseDialog(button);
}

void JavaSide::ReportJvmLine(const std::string& line) {
    engine::Log("[JVM] %s", line.c_str());
    // Checked JNI writes its own in capitals; its "Warning" about changed signal handlers is not one.
    if (line.starts_with("WARNING")) ADD_FAILURE() << line;
}

}  // namespace support
