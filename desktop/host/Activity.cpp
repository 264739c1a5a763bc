/*
 * Passes the desktop host's events to the game by calling static-style entry points on named Java
 * classes. The constructor starts the JVM, creates the game's activity and then hands over the
 * paths, in that order; the other methods rely on this having succeeded. They keep no state here
 * and simply forward, apart from FinishSaves, which polls.
 */
#include "desktop/host/Activity.h"

#include <stdexcept>
#include <thread>

#include "engine/jni/JavaClass.h"

namespace desktop {
namespace {

using engine::jni::JavaClass;

const JavaClass kGameActivity{"com/varivovuzura/Pawfall/PawfallActivity"};
const JavaClass kFacebook{"com/varivovuzura/Pawfall/QVFacebookManager"};
const JavaClass kActivity{"com/tessaly/tsyjavalib/TSYActivity"};
const JavaClass kRenderer{"com/tessaly/tsyjavalib/TSYRenderer"};
const JavaClass kShell{"com/tessaly/desktop/Shell"};

}  // namespace

Activity::Activity(Shell& shell, const std::filesystem::path& dataFolder, const std::filesystem::path& package,
                   jvm::JniChecks checks)
    : registration_(shell) {
    jvm::Start(checks);
    if (!kGameActivity.Call<bool>("onCreate", dataFolder.string(), package.string(), PAWFALL_VERSION)) {
        // When this throws, the destructor of Activity does not run, but registration_ is already
        // built and is destroyed.
        throw std::runtime_error("cannot write in the data folder " + dataFolder.string());
    }
    // A false result is no error here; it is just remembered.
    hasPackage_ = kRenderer.Call<bool>("nativeSetPaths", package.string(), dataFolder.string());
}

bool Activity::SetSetting(const std::string& name, const std::string& value) {
    return kGameActivity.Call<bool>("nativeSetSetting", name, value);
}

void Activity::UseFacebookProfile(const std::filesystem::path& file) {
    kFacebook.Call("useProfile", file.string());
}

void Activity::ShowStatistics(const std::string& font) {
    kRenderer.Call("nativeShowStatistics", font);
}

void Activity::OnSurfaceCreated(int width, int height) {
    kRenderer.Call("nativeInit", width, height);
}

void Activity::DrawFrame() {
    kRenderer.Call("nativeRender");
}

double Activity::FrameInterval() {
    return kRenderer.Call<double>("nativeGetFrameInterval");
}

void Activity::Touch(engine::TouchPhase phase, int finger, engine::Point point) {
    // The phase crosses as its plain number, so the enumerator values must agree with what onTouch
    // expects.
    kRenderer.Call("onTouch", static_cast<int>(phase), finger, point.x, point.y);
}

void Activity::PressBack() {
    kActivity.Call<bool>("nativeHandleBackButton");
}

void Activity::Pause() {
    kActivity.Call("onPause");
}

void Activity::Resume() {
    kActivity.Call("onResume");
}

// Calls until nothing is left to save or the limit has passed. The clock is checked after each
// call, so even a limit of zero makes one attempt and can return true. The wait may overrun the
// limit by a short sleep and one more call.
bool Activity::FinishSaves(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (kGameActivity.Call<bool>("nativeContinueSaving")) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void Activity::CloseDialog(int button) {
    kShell.Call("onDialogClosed", button);
}

}  // namespace desktop
