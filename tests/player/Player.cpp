/*
 * Plays the whole game from a test: it starts a server, a network in front of it and the Java
 * side, then moves the game on one frame at a time. Touches, screen captures and waits all come
 * down to Step, which advances a simulated clock, draws, checks for GL errors and lets running
 * requests finish. With a fixed seed and a clock that moves only on command, runs are repeatable
 * as far as threads allow. The end time is remembered for the next launch.
 */
#include "tests/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Screens/TSYLoadingScreen.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/downloads/SlotEngineAssetManager.h"
#include "platform/net/DataConnection.h"
#include "tests/support/Wait.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using engine::TouchPhase;
using vodezeri::UserData;

constexpr auto kFrameTime = 16'667us;
constexpr char kLastLaunchEnd[] = "last-launch-end";

std::mt19937& SystemGenerator() {
    static std::mt19937 generator;  // NOLINT(cert-msc51-cpp): tests want the same numbers each time
    return generator;
}

// The game's time must not run backwards between launches. If the last one ended at 1000, a
// requested start of 900 becomes 1001, while 2000 is kept; with nothing remembered, the request is
// used unchanged.
std::int64_t StartTime(const PlayerOptions& options) {
    const std::string end = Recall(kLastLaunchEnd);
    return end.empty() ? options.startTime : std::max<std::int64_t>(options.startTime, std::stoll(end) + 1);
}

bool IsDownloading() {
    return quorvel::SlotEngineAssetManager::getCurrentStatus() == quorvel::AssetStatus::Downloading;
}

}  // namespace

Player::Player(const PlayerOptions& options)
    : wholeLog_([](std::string_view /*line*/) { return false; }),
      clock_(StartTime(options)),
      window_(options.window.width, options.window.height),
      java_(content_.Package(), options.jniChecks),
      server_(content_, java_.DataPath() / "server", network_.Url()) {
    // The game and the server are both given the network's address, not the server's own, so
    // traffic passes through a point where a test can hold it or cut it off. The port is known
    // only once the server exists.
    network_.LeadTo(server_.Port());
    java_.Activity().SetSetting("serverUrl", network_.Url());
    // The generator is shared by the process, so each player seeds it again; otherwise a test's
    // numbers would depend on the tests before it.
    SystemGenerator().seed(options.seed);
    engine::random::SetSystemSource([] { return static_cast<std::uint32_t>(SystemGenerator()()); });
}

Player::~Player() {
    // Done before the early return, so the next launch can rely on it either way.
    Remember(kLastLaunchEnd, std::to_string(engine::clock::Seconds()));
    if (missingAssetsAllowed_) return;
    const std::vector<std::string> missing = wholeLog_.MissingAssets();
    // The set reports a missing asset once, however often it was logged. A recorded failure,
    // unlike an exception, can be raised from a destructor.
    for (const std::string& line : std::set(missing.begin(), missing.end())) ADD_FAILURE() << line;
}

void Player::PrepareRecord(const std::map<std::string, std::int64_t>& numbers,
                           const std::map<std::string, std::string>& texts) {
    server_.Update(GuestId(), numbers, texts);
}

void Player::Launch() {
    // Opened again, since the test may have rigged it.
    if (!engine::files::SetPackagePath(content_.Package())) throw std::runtime_error("pawfall.zip is not built");
    java_.Activity().OnSurfaceCreated(window_.Width(), window_.Height());
    // Frames are normally drawn without producing pixels; Look switches them on when a picture is
    // wanted.
    window_.SetRasterising(false);
    Step();
}

void Player::Close() {
    GoToBackground();
    // Pausing comes first, so that the saves it sets off are among those waited for.
    java_.Activity().FinishSaves(kPatience);
}

// Time moves before the drawing, so the frame sees the new time. Replies are awaited at the end,
// so an answer to this frame's request is there for the next one.
void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_.Advance(kFrameTime);
        if (beforeFrame_) beforeFrame_();
        java_.Activity().DrawFrame();
        if (afterFrame_) afterFrame_();
        ++frameCount_;
        window_.ExpectNoGLError();
        AwaitReplies();
    }
}

// A download or a Java thread cannot be kept in step with the frames, so the wait ends only when the game's time has
// run out and real time has had its chance too.
void Player::RunUntil(const std::string& what, const std::function<bool()>& condition, int maxSeconds) {
    constexpr auto kGrace = 10s;
    const int lastFrame = frameCount_ + maxSeconds * kFramesPerSecond;
    while (frameCount_ < lastFrame) {
        if (condition()) return;
        Step();
    }
    // Sleeping a frame's length before each step gives threads real time: 10 s at 16.667 ms makes
    // 600 further frames.
    for (auto waited = 0us; waited < kGrace; waited += kFrameTime) {
        if (condition()) return;
        std::this_thread::sleep_for(kFrameTime);
        Step();
    }
    // Draws one more frame and takes its name from the running test, so this has to be called
    // inside one.
    Screenshot(std::string("stuck-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    throw std::runtime_error("the player waited in vain for: " + what);
}

void Player::RunUntilQuiet() {
    // One frame goes first, so that a save it starts is already seen by the check.
    Step();
    RunUntil("quiet connections", [] { return !UserData::GetInstance().IsSaving(); });
}

void Player::AwaitReplies() const {
    // A worker that has not reached the network yet looks like one that is held, so it gets a moment.
    const bool holding = network_.HeldCount() > 0;
    if (IsDownloading() || holding) std::this_thread::sleep_for(1ms);
    // A held request cannot end until the test lets it go, so one held request is enough to stop
    // waiting for the rest. Otherwise the wait lasts until no request is running.
    const bool answered = WaitUntil([this] {
        return !network_.IsBusy() && (network_.HeldCount() > 0 || !vodezeri::DataConnection::IsAnyRequestRunning());
    });
    if (!answered) throw std::runtime_error("a request never ended");
}

void Player::Press(engine::Point point, int finger) {
    Touch(TouchPhase::Began, point, finger);
}

void Player::Move(engine::Point point, int finger) {
    Touch(TouchPhase::Moved, point, finger);
}

void Player::Release(engine::Point point, int finger) {
    Touch(TouchPhase::Ended, point, finger);
}

void Player::Tap(engine::Point point) {
    Press(point);
    Release(point);
}

// With 4 frames from x 0 to 100 the finger moves to 25, 50, 75 and 100. Press and release add a
// frame each, so the drag takes 6.
void Player::Drag(engine::Point from, engine::Point to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

void Player::PressBack() {
    java_.Activity().PressBack();
    Step();
}

// Each phase gets a frame of its own, so the game handles a press before the matching release
// arrives.
void Player::Touch(TouchPhase phase, engine::Point point, int finger) {
    java_.Activity().Touch(phase, finger, ToWindow(point));
    Step();
}

// The layout's y grows upwards and the window's downwards: in a window 800 high, 100 becomes 700.
engine::Point Player::ToWindow(engine::Point point) const {
    const engine::Point pixel = tessaly::EngineUtils::GetInstance().LayoutToWindow(point);
    return {pixel.x, static_cast<float>(window_.Height()) - pixel.y};
}

// Both sides are needed: one changes what the device reports, the other whether requests get
// through.
void Player::SetOnline(bool online) {
    java_.SetOnline(online);
    network_.SetUp(online);
}

void Player::GoToBackground() {
    java_.Activity().Pause();
}

void Player::ReturnToForeground(std::chrono::seconds away) {
    // The time away passes before the game resumes, so it already finds the later time when it
    // wakes.
    clock_.Advance(away);
    java_.Activity().Resume();
    Step();
}

void Player::LoseContext() {
    GoToBackground();
    window_.LoseContext();
    java_.Activity().OnSurfaceCreated(window_.Width(), window_.Height());
    // Set again because the setting does not carry over to the new context.
    window_.SetRasterising(false);
    ReturnToForeground();
}

// Pixels are produced for a single frame, so looking also moves the game on by one.
Picture Player::Look() {
    window_.SetRasterising(true);
    Step();
    Picture picture = window_.Capture();
    window_.SetRasterising(false);
    return picture;
}

Picture Player::Screenshot(const std::string& name) {
    Picture picture = Look();
    SaveScreenshot(picture, name);
    return picture;
}

Pixel Player::PixelAt(const Picture& picture, engine::Point point) const {
    const engine::Point pixel = ToWindow(point);
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

std::vector<std::string> Player::SoundsPlayed() const {
    std::vector<std::string> sounds;
    for (const std::string& line : log_.Lines("Playing ")) {
        if (line.starts_with("Playing effect ") || line.starts_with("Playing music ")) {
            // Cuts after the last space or slash, so "Playing effect sounds/win.mp3" gives
            // "win.mp3", with or without a folder.
            sounds.push_back(line.substr(line.find_last_of(" /") + 1));
        }
    }
    return sounds;
}

bool Player::IsChangingScreen() {
    return tessaly::TSYLoadingScreen::GetInstance().IsLoadingSomething();
}

std::string Player::GuestId() const {
    return "slots_" + tessaly::MiscAdapter::GetInstance().GetDeviceID();
}

vodezeri::Coins Player::Coins() const {
    return UserData::GetInstance().GetTotalCoins();
}

vodezeri::Coins Player::CoinsOnServer() {
    return RecordOnServer().Number("coins");
}

server::Record Player::RecordOnServer() {
    // Pending saves must reach the server first, or the record would be out of date. The user is
    // looked up afterwards, since a login may finish during the wait.
    RunUntilQuiet();
    const UserData& user = UserData::GetInstance();
    return server_.RecordOf(user.HasUserID() ? user.GetUserID() : GuestId());
}

}  // namespace support
