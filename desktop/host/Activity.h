#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "desktop/host/Jvm.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Touch.h"

namespace desktop {

// Drives the library through the Java side, as an Android activity would. One exists at a time, and is used on the
// thread that owns the GL context.
class Activity {
public:
    // Starts the VM and opens the Java side's files in the data folder. Throws std::runtime_error when either fails.
    Activity(Shell& shell, const std::filesystem::path& dataFolder, const std::filesystem::path& package,
             jvm::JniChecks checks);

    // False when the package could not be read.
    bool HasPackage() const { return hasPackage_; }

    // Before the first surface. The name is a member of tessaly::Settings; false for any other.
    bool SetSetting(const std::string& name, const std::string& value);
    // The file that Facebook sign-in answers from (see FacebookProfile.java); without one it fails.
    void UseFacebookProfile(const std::filesystem::path& file);
    void ShowStatistics(const std::string& font);

    // The first call launches the game; a later one tells it that the GL context was made anew.
    void OnSurfaceCreated(int width, int height);
    void DrawFrame();
    // In seconds.
    double FrameInterval();

    // The point is in window pixels, y downwards.
    void Touch(engine::TouchPhase phase, int finger, engine::Point point);
    void PressBack();
    // To the background, by the home button, and back.
    void Pause();
    void Resume();
    // No frames run in the background, so saves that wait for their turn need this. False when time ran out.
    bool FinishSaves(std::chrono::milliseconds limit);

    // Answers Shell::ShowDialog with a button's index or Shell::kNoButton.
    void CloseDialog(int button);

private:
    struct ShellRegistration {
        explicit ShellRegistration(Shell& shell) { jvm::SetShell(&shell); }
        ~ShellRegistration() { jvm::SetShell(nullptr); }
        ShellRegistration(const ShellRegistration&) = delete;
        ShellRegistration& operator=(const ShellRegistration&) = delete;
    };

    ShellRegistration registration_;
    bool hasPackage_ = false;
};

}  // namespace desktop
