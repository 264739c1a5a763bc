// Measures the running game off screen, with the real JVM, GL and server, and prints `name: value` lines. These are
// measurements, not tests: nothing here fails on a figure.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "bench/game/Meters.h"
#include "desktop/host/InstallFolder.h"
#include "desktop/host/Jvm.h"
#include "engine/io/FileUtils.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/analytics/TSYInHouseAnalytics.h"
#include "popups/PopUp.h"
#include "screens/WorldSelectionScreen.h"
#include "server/GameServer.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"
#include "tests/support/Inbox.h"
#include "tests/support/JavaSide.h"

namespace bench {
namespace {

using namespace support;
using namespace std::chrono_literals;
using vodezeri::PopUpId;

constexpr int kWarmUpSpins = 200;
constexpr int kSpins = 2000;
constexpr int kMeasuredFrameSpins = 200;
// After each of those spins, under the load that its frames had.
constexpr int kBareFramesPerSpin = 3;
constexpr int kStarts = 5;
// The desktop runs the VM without JNI checks, which cost time on every call and between calls.
constexpr auto kAsTheDesktop = desktop::jvm::JniChecks::Off;
constexpr auto kTimeToSave = 2s;  // as the desktop gives
constexpr auto kBackgroundTime = 10s;
// Longer than the analytics timer's five seconds, so that its tick falls among the lobby's frames.
constexpr int kFramesWithATimer = 6 * Player::kFramesPerSecond;
constexpr engine::Point kCollect{160, 60};
const std::vector<std::string> kMachines{"zel_slots_1", "dorv_slots_1"};
// A spin of each kind, in the order that they come round: losses, wins, a big win and free spins.
const std::vector<std::string> kRound{kLosingGrid, kWinningGrid, kLosingGrid, kBigWinGrid, kLosingGrid, kFreeSpinsGrid};

// The reply names of every kind of request that the game sends. Handling a reply may change the record, save it on
// the device and open a popup, and so it allocates: a frame where one lands is not a steady frame.
const std::vector<std::string> kReplies{"kGetUniqueUserIDNotification",
                                        "kSyncDataNotification",
                                        "kGetUserDataNotification",
                                        "kHourlyBonusDataNotification",
                                        "kDailyBonusDataNotification",
                                        "kGetDailyTallyNotification",
                                        "kGetAllTournamentResult",
                                        "kGetWeeklyTournament",
                                        "kGetFriendDataNotification",
                                        "KNotificationLastLogin",
                                        "kSetUserDataNotification",
                                        "kSpinResultNotification",
                                        "kAddCoinsNotification",
                                        "kSyncOfflineDataResponse",
                                        "kAchievementNotification",
                                        "kNotificationWorldUnlockResult",
                                        "kNotificationCrossPromoShown",
                                        "kNotificationSetFBAppUserID",
                                        "kSetUserSegmentationNotification",
                                        "kSetAPNSDataNotification",
                                        "kSetUserSupportDetailsNotification",
                                        "kResetHourlyBonusNotification",
                                        "kResetkDailyBonusDataNotification",
                                        "kResetWeeklyUserResults",
                                        "kNotificationGetGameConfig",
                                        "kGetGameDataNotification",
                                        "kNotificationGetMachineConfig",
                                        "kNotificationGetCrossPromo",
                                        "kDoBonusSpinNotification",
                                        "kNotificationTestConfig"};

// Counts the replies that the game's frames have handled.
class ReplyCounter : public engine::Object {
public:
    ReplyCounter() {
        for (const std::string& name : kReplies) {
            tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(
                this, [this](engine::Object* /*outcome*/) { ++landed_; }, name);
        }
    }
    ~ReplyCounter() override {
        for (const std::string& name : kReplies) {
            tessaly::TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, name);
        }
    }

    int Landed() const { return landed_; }

private:
    int landed_ = 0;
};

void Report(const std::string& name, double value, int decimals = 2) {
    std::printf("%s: %.*f\n", name.c_str(), decimals, value);
    std::fflush(stdout);
}

double Milliseconds(Nanoseconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

// Runs `measure` in a fresh child process, with a VM of its own, and passes back the figure that it returns. Only a
// process that has not started its VM may call this.
double MeasureInChild(const std::function<double()>& measure) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the child");
    const pid_t child = fork();
    if (child == 0) {
        const double figure = measure();
        std::fflush(nullptr);
        const bool sent = write(pipeEnds[1], &figure, sizeof figure) == sizeof figure;
        _exit(sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    double figure = 0;
    const bool received = read(pipeEnds[0], &figure, sizeof figure) == sizeof figure;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received) throw std::runtime_error("the child measured nothing");
    return figure;
}

double MillisecondsSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// The host, as the desktop starts it, and the game's first frame: from the window to the end of that frame. The
// network is down, so that its requests go nowhere; neither it nor the end of the process is timed.
double TimeToFirstFrame() {
    TestNetwork network;
    network.SetUp(false);
    const auto begin = std::chrono::steady_clock::now();
    OffscreenWindow window;
    JavaSide java(desktop::InstalledPackage(), kAsTheDesktop);
    java.Activity().SetSetting("serverUrl", network.Url());
    java.Activity().OnSurfaceCreated(window.Width(), window.Height());
    window.SetRasterising(false);
    java.Activity().DrawFrame();
    return MillisecondsSince(begin);
}

// Only the window and the VM, which loads the library and nothing more.
double TimeToBareHost() {
    const auto begin = std::chrono::steady_clock::now();
    const OffscreenWindow window;
    desktop::jvm::Start(kAsTheDesktop);
    return MillisecondsSince(begin);
}

// Until the machine waits for the next tap, answering the popups that a spin brings.
void PlayOut(Player& player) {
    player.RunUntil("the end of a spin and its popups", [&player] {
        const PopUpId front = vodezeri::FrontPopUpId();
        if (front == PopUpId::WinAnimation) {
            player.Tap(kCollect);
        } else if (front != PopUpId::None) {
            player.PressBack();
        }
        return front == PopUpId::None && Machine().GetState() == quorvel::MachineState::Idle;
    });
}

void SpinOnce(Player& player, int spin) {
    const std::string& grid = kRound[static_cast<std::size_t>(spin) % kRound.size()];
    StartSpin(player, grid);
    FinishSpin(player, grid);
    PlayOut(player);
}

// The processor time of the game's threads, the server's and the network's left out.
Nanoseconds GameTime() {
    return ProcessTime() - ThreadsTime({server::GameServer::kThreadName, TestNetwork::kThreadName});
}

// Of one core, after a round of spins at a machine, once the game has gone to the background and its saves are done,
// as the desktop leaves it: the VM without JNI checks, and no frames.
double BackgroundPercent() {
    PlayerOptions options;
    options.jniChecks = kAsTheDesktop;
    Player player(options);
    RigMachine(player, kMachines[0], kRound);
    EnterLobby(player);
    OpenMachine(player, kMachines[0]);
    for (int spin = 0; spin < static_cast<int>(kRound.size()); ++spin) SpinOnce(player, spin);

    player.GoToBackground();
    player.Java().Activity().FinishSaves(kTimeToSave);
    const Nanoseconds busyBefore = GameTime();
    const auto begin = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kBackgroundTime);
    const double busy = Milliseconds(GameTime() - busyBefore);
    return 100 * busy / MillisecondsSince(begin);
}

// The fixture shares the process, and would otherwise keep a note of every request and log line in its memory.
void ForgetTheFixturesNotes(Player& player) {
    player.Network().ForgetRequests();
    player.Log().Clear();
}

void ChangeMachine(Player& player, int change) {
    ForgetTheFixturesNotes(player);
    player.PressBack();
    player.RunUntilScreen<vodezeri::WorldSelectionScreen>();
    OpenMachine(player, kMachines[static_cast<std::size_t>(change) % kMachines.size()]);
}

class Game : public testing::Test {
protected:
    Game() {
        for (const std::string& machine : kMachines) RigMachine(player_, machine, kRound);
        player_.PrepareRecord({{"coins", 1'000'000'000}});
        player_.WatchFrames(
            [this] {
                frameStart_ = ThreadTime();
                drawsAtStart_ = DrawCalls();
                bindsAtStart_ = TextureBinds();
                allocationsAtStart_ = AllocationsOnThisThread();
            },
            [this] {
                lastFrame_ = {Milliseconds(ThreadTime() - frameStart_), DrawCalls() - drawsAtStart_,
                              TextureBinds() - bindsAtStart_, AllocationsOnThisThread() - allocationsAtStart_};
                if (recording_) frames_.push_back(lastFrame_);
            });
    }

    struct Frame {
        double milliseconds = 0;
        std::int64_t draws = 0;
        std::int64_t binds = 0;
        int allocations = 0;
    };

    // Of the steady frames among these, the allocations of the middle one and of the one with most; and apart, the
    // frames where a reply lands, with the most that one of them allocates. A timer may fall into a steady frame.
    void ReportAllocations(const std::string& where, int frames) {
        const ReplyCounter replies;
        std::vector<double> steady;
        int replyFrames = 0;
        int mostInAReplyFrame = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const int landedBefore = replies.Landed();
            player_.Step();
            if (replies.Landed() != landedBefore) {
                ++replyFrames;
                mostInAReplyFrame = std::max(mostInAReplyFrame, lastFrame_.allocations);
            } else {
                steady.push_back(static_cast<double>(lastFrame_.allocations));
            }
        }
        Report("frame_allocations." + where, Median(steady), 0);
        Report("frame_allocations_most." + where, *std::max_element(steady.begin(), steady.end()), 0);
        Report("reply_frames." + where, replyFrames, 0);
        Report("reply_frame_allocations_most." + where, mostInAReplyFrame, 0);
    }

    // The draws and the texture binds of the middle frame recorded so far.
    std::pair<int, int> MiddleCalls() const {
        std::vector<double> draws;
        std::vector<double> binds;
        for (const Frame& frame : frames_) {
            draws.push_back(static_cast<double>(frame.draws));
            binds.push_back(static_cast<double>(frame.binds));
        }
        return {static_cast<int>(Median(draws)), static_cast<int>(Median(binds))};
    }

    Player player_;
    Nanoseconds frameStart_{};
    std::int64_t drawsAtStart_ = 0;
    std::int64_t bindsAtStart_ = 0;
    int allocationsAtStart_ = 0;
    Frame lastFrame_;
    bool recording_ = false;
    std::vector<Frame> frames_;
};

TEST(Start, MeasureAgainstTheBareHost) {
    std::vector<double> game;
    std::vector<double> bare;
    for (int run = 0; run < kStarts; ++run) {
        game.push_back(MeasureInChild(TimeToFirstFrame));
        bare.push_back(MeasureInChild(TimeToBareHost));
    }
    Report("start_ms", Median(game), 0);
    Report("start_vs_bare_host", Median(game) / Median(bare));
}

// Before the game's test, which starts a VM in this process.
TEST(Background, MeasureAsTheDesktopRunsIt) {
    Report("background_cpu_percent", MeasureInChild(BackgroundPercent));
}

TEST_F(Game, Measure) {
    EnterLobby(player_);
    player_.Step(60);
    ReportAllocations("lobby", kFramesWithATimer);

    OpenMachine(player_, kMachines[0]);
    StartSpin(player_, kLosingGrid);
    ReportAllocations("reels", 30);
    FinishSpin(player_, kLosingGrid);
    PlayOut(player_);

    BareQuads bare;
    std::vector<double> bareTimes;
    recording_ = true;
    for (int spin = 0; spin < kMeasuredFrameSpins; ++spin) {
        SpinOnce(player_, spin);
        // Between the game's frames, so that both meet the same load, and as many quads and binds as its middle frame.
        const auto [quads, binds] = MiddleCalls();
        for (int frame = 0; frame < kBareFramesPerSpin; ++frame) bareTimes.push_back(bare.Frame(quads, binds));
    }
    recording_ = false;
    std::vector<double> times;
    for (const Frame& frame : frames_) times.push_back(frame.milliseconds);
    const auto [quads, binds] = MiddleCalls();
    Report("frame_p99_ms", Percentile99(times), 3);
    Report("frame_median_ms", Median(times), 3);
    Report("frame_median_draws", quads, 0);
    Report("frame_median_texture_binds", binds, 0);
    Report("frame_vs_bare_gl", Median(times) / Median(bareTimes));

    for (int spin = kMeasuredFrameSpins; spin < kWarmUpSpins; ++spin) SpinOnce(player_, spin);
    ForgetTheFixturesNotes(player_);
    const double residentAtWarmUp = ResidentMegabytes();
    for (int spin = kWarmUpSpins; spin < kSpins; ++spin) {
        if (spin % 100 == 0) ChangeMachine(player_, spin / 100);
        SpinOnce(player_, spin);
    }
    Report("memory_growth_mb", ResidentMegabytes() - residentAtWarmUp, 1);
    Report("memory_peak_mb", PeakResidentMegabytes(), 1);
}

// What one more analytics event, the tracker's tick and the save as the game goes to the background cost the game
// thread, against the number of events that wait for the network. An hour offline makes about 1,500.
TEST(Analytics, MeasureAgainstTheQueue) {
    using Tracker = tessaly::TSYInHouseAnalytics;
    JavaSide java(engine::files::PackagePath(), kAsTheDesktop);
    Tracker& tracker = Tracker::GetInStance();
    tracker.setURL("");  // offline: every post fails
    tessaly::QuorvelAnalyticsManager::TrackEconomySinkSpin(25'000, "zel_slots_1");
    const std::string event = tracker.getQueueData().back();
    const auto time = [](const std::function<void()>& work) {
        const auto begin = std::chrono::steady_clock::now();
        work();
        return MillisecondsSince(begin);
    };
    for (const std::size_t length : {1'000, 3'000, 6'000, 10'000}) {
        tracker.setQueueData(std::vector<std::string>(length, event));
        std::vector<double> events;
        for (int each = 0; each < 20; ++each) {
            events.push_back(
                time([] { tessaly::QuorvelAnalyticsManager::TrackEconomySinkSpin(25'000, "zel_slots_1"); }));
        }
        const double save = time([] { Tracker::SaveQueuedData(); });
        tessaly::QuorvelAnalyticsManager::TrackEconomySinkSpin(25'000, "zel_slots_1");
        const double tick = time([&tracker] { tracker.ProcessQueue(); });
        // Just after a tick, when a save of the queue may still be at work.
        const double saveAfterTick = time([] { Tracker::SaveQueuedData(); });
        EXPECT_TRUE(DeliverUntil([&tracker] { return !tracker.getPostDataConnection(); }));
        const std::string queued = "." + std::to_string(length);
        Report("analytics_event_ms" + queued, Median(events), 3);
        Report("analytics_event_most_ms" + queued, *std::max_element(events.begin(), events.end()), 3);
        Report("analytics_tick_ms" + queued, tick, 3);
        Report("analytics_background_save_ms" + queued, save, 3);
        Report("analytics_background_save_after_tick_ms" + queued, saveAfterTick, 3);
    }
}

}  // namespace
}  // namespace bench
