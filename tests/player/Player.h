#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "DataManagers/Coins.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "tests/player/GameContent.h"
#include "tests/player/TestServer.h"
#include "tests/support/JavaSide.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestNetwork.h"

namespace support {

struct PlayerOptions {
    desktop::WindowSize window;
    // Seconds since the epoch; the game seeds its reels and cards with it. A later launch goes on from the last one.
    std::int64_t startTime = TestClock::kDefaultStart;
    // For the system's generator: the pick games' shuffle, the music and the effects.
    std::uint32_t seed = 1;
    // The desktop runs the VM without them; they cost time, on every call and between calls.
    desktop::jvm::JniChecks jniChecks = desktop::jvm::JniChecks::On;
};

// Plays the real game off screen, through the real Java side and against the real server, as fast as frames can be
// stepped. A frame is a sixtieth of a second on the clock and ends when the requests that it started are answered, so
// a journey runs the same on any machine. A missing asset, a GL error or a JNI warning fails the test. One for each
// process; see RunLaunches for restarts, and steps/ for the steps that know the screens.
//
//     Player player;
//     player.PrepareRecord({{"coins", 500}});
//     player.Content().SetReels("zel_slots_1", strips);
//     player.Launch();
//     player.RunUntilScreen<LobbyScreen>();
class Player {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Player(const PlayerOptions& options = {});
    ~Player();

    GameContent& Content() { return content_; }
    TestServer& Server() { return server_; }
    TestNetwork& Network() { return network_; }
    // Links, dialogs, the Facebook profile and the data folder.
    JavaSide& Java() { return java_; }
    TestClock& Clock() { return clock_; }
    LogWatcher& Log() { return log_; }

    // Before the launch: makes the guest a returning player whose record has these attributes (see TestServer).
    void PrepareRecord(const std::map<std::string, std::int64_t>& numbers,
                       const std::map<std::string, std::string>& texts = {});
    // Starts the game and runs its first frame.
    void Launch();
    // As closing the window does. Just ending the test is like being killed.
    void Close();

    // Time. A wait that never ends saves the screenshot "stuck-<test>" and throws, naming `what`.
    void Step(int frames = 1);
    void RunUntil(const std::string& what, const std::function<bool()>& condition, int maxSeconds = 120);
    // Until it is the top screen and the transition has ended.
    template <typename Screen>
    Screen& RunUntilScreen() {
        RunUntil(typeid(Screen).name(), [] { return TopScreen<Screen>() && !IsChangingScreen(); });
        return *TopScreen<Screen>();
    }
    // Until every save has been answered or given up.
    void RunUntilQuiet();
    int FrameCount() const { return frameCount_; }
    // Called on the game thread just before and just after each frame that Step draws, for measuring it.
    void WatchFrames(std::function<void()> before, std::function<void()> after) {
        beforeFrame_ = std::move(before);
        afterFrame_ = std::move(after);
    }

    // Input. Points are in layout units: 480 by 320, y upwards. Each event is followed by a frame.
    void Press(engine::Point point, int finger = 0);
    void Move(engine::Point point, int finger = 0);
    void Release(engine::Point point, int finger = 0);
    void Tap(engine::Point point);
    void Drag(engine::Point from, engine::Point to, int frames = 10);
    void PressBack();

    // The device.
    void SetOnline(bool online);
    void GoToBackground();
    void ReturnToForeground(std::chrono::seconds away = {});
    // A trip to the background on which the GL context is lost and made anew.
    void LoseContext();

    // What shows and sounds. Look and Screenshot run one frame, with its pixels.
    Picture Look();
    Picture Screenshot(const std::string& name);
    // The pixel of such a picture at a point of the layout.
    Pixel PixelAt(const Picture& picture, engine::Point point) const;
    // The file names of the effects and the music, oldest first, since the log was last cleared.
    std::vector<std::string> SoundsPlayed() const;
    // None when the top screen is of another class.
    template <typename Screen>
    static Screen* TopScreen() {
        return dynamic_cast<Screen*>(tessaly::TSYScreenManager::GetInstance().GetTopScreen());
    }
    static bool IsChangingScreen();
    // For a test that removes an asset on purpose.
    void AllowMissingAssets() { missingAssetsAllowed_ = true; }

    // The books. The server is asked once the connections are quiet.
    std::string GuestId() const;
    vodezeri::Coins Coins() const;
    vodezeri::Coins CoinsOnServer();
    server::Record RecordOnServer();

private:
    void Touch(engine::TouchPhase phase, engine::Point point, int finger);
    engine::Point ToWindow(engine::Point point) const;
    void AwaitReplies() const;

    LogWatcher log_;
    LogWatcher wholeLog_;  // of missing assets only, which no test clears
    TestClock clock_;
    GameContent content_;
    OffscreenWindow window_;
    JavaSide java_;
    TestNetwork network_;
    TestServer server_;
    int frameCount_ = 0;
    bool missingAssetsAllowed_ = false;
    std::function<void()> beforeFrame_;
    std::function<void()> afterFrame_;
};

}  // namespace support
