// One journey of a new guest (the sign-in, two spins that each reach a level, the download of a second machine and a
// third such spin on it), played once cleanly and then again with its nth request failing once, for each n and each
// kind of failure. The player recovers as a person would: RETRY on the connection-lost popup, and the machine tapped
// again after a failed download. Every run must end with the same record as the clean one, on the server and on the
// device.
//
// Each run is a process of its own on a fresh data folder. CI fails each kind at every eighth n, the kinds staggered so
// that together they cover every other request, and each at the last; the whole sweep, every n for every kind, runs
// with PAWFALL_EVERY_REQUEST=1 in the environment:
//
//     PAWFALL_EVERY_REQUEST=1 ctest --test-dir build/release -R FailedRequest --output-on-failure --parallel 4

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DataManagers/UserData.h"
#include "desktop/host/ChildProcess.h"
#include "popups/PopUp.h"
#include "screens/GamePlayScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WorldSelectionScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"
#include "tests/support/ChildRuns.h"
#include "tests/support/TempFolder.h"

namespace vodezeri {
namespace {

using namespace support;
using Fault = TestNetwork::Fault;
using quorvel::MachineState;

constexpr char kRunVariable[] = "PAWFALL_FAILED_REQUEST";  // "<fault> <n> <file for the outcome>"
constexpr char kSweepVariable[] = "PAWFALL_EVERY_REQUEST";
constexpr int kSlowSeconds = 10;    // of the game's clock that a slow request is held for
constexpr int kLogLinesShown = 40;  // of a failed run whose log names no failure
constexpr engine::Point kLevelUpCollect{240, 86};
constexpr engine::Point kLevelUpShareTick{178, 138};  // sharing would ask a guest to sign in first
constexpr engine::Point kUnlockToWorlds{300, 95};     // the button reads "Lobby"

// A fault of the network, or slowness, which the relay does as a hold that ends after a while.
enum class Trouble { Refuse, Status500, CutOff, Slow };

struct Kind {
    Trouble trouble;
    const char* name;
};

constexpr Kind kKinds[] = {
    {Trouble::Refuse, "Refused"},
    {Trouble::Status500, "Status500"},
    {Trouble::CutOff, "CutOff"},
    {Trouble::Slow, "Slow"},
};

void PrintTo(const Kind& kind, std::ostream* stream) {
    *stream << kind.name;
}

Fault FaultOf(Trouble trouble) {
    switch (trouble) {
        case Trouble::Refuse: return Fault::Refuse;
        case Trouble::Status500: return Fault::Status500;
        case Trouble::CutOff: return Fault::CutOff;
        case Trouble::Slow: return Fault::Hold;
    }
    return Fault::None;
}

// Each spin of the first bet earns ten points, and each level needs ten more; the second world opens at level 3.
void RigQuickLevels(Player& player) {
    player.Content().EditContent("tables/levels.json", [](Json::Value& levels) {
        for (Json::ArrayIndex i = 0; i < levels.size(); ++i) levels[i]["xpRequired"] = 10 * i;
    });
    player.Content().EditContent("tables/worlds.json", [](Json::Value& worlds) { worlds[1]["levelRequired"] = 3; });
    RigMachine(player, "zel_slots_1", {kLosingGrid, kWinningGrid});
    RigMachine(player, "zel_slots_2", {kWinningGrid});
}

// Fails the request of this number, counted from 1, once; 0 fails none. A slow one is let go after kSlowSeconds.
void FailRequest(Player& player, Trouble trouble, int number) {
    player.Network().SetFaults([trouble, number, seen = 0](const TestNetwork::Request&) mutable {
        return ++seen == number ? FaultOf(trouble) : Fault::None;
    });
    if (trouble != Trouble::Slow) return;
    player.WatchFrames({}, [&player, held = 0]() mutable {
        held = player.Network().HeldCount() > 0 ? held + 1 : 0;
        if (held == kSlowSeconds * Player::kFramesPerSecond) player.Network().Release();
    });
}

// Runs until the condition holds, answering each connection-lost popup with RETRY on the way.
void RecoverUntil(Player& player, const std::string& what, const std::function<bool()>& condition) {
    player.RunUntil(what, [&] {
        if (FrontPopUpId() == PopUpId::ConnectionLost && !Player::IsChangingScreen()) TapRetry(player);
        return condition();
    });
}

bool FrontIs(PopUpId id) {
    return FrontPopUpId() == id && !Player::IsChangingScreen();
}

// From the worlds into the machine. A failed download leaves the player on the worlds, and the icon is tapped again.
void OpenMachineAgainAndAgain(Player& player, const std::string& machineId) {
    RecoverUntil(player, "the machine " + machineId, [&] {
        if (Player::TopScreen<WorldSelectionScreen>() && !Player::IsChangingScreen() &&
            FrontPopUpId() == PopUpId::None) {
            OpenMachineAt(player, PlaceOfMachine(machineId));
        }
        return Player::TopScreen<GamePlayScreen>() && !Player::IsChangingScreen();
    });
}

void SpinThrough(Player& player, std::string_view grid) {
    RecoverUntil(player, "an idle machine", [] { return Machine().GetState() == MachineState::Idle; });
    StartSpin(player, grid);
    RecoverUntil(player, "the end of the spin", [] {
        return Machine().GetState() != MachineState::Spinning && !Machine().GetReelStripSimulator().IsSpinning();
    });
}

void CollectLevelUp(Player& player) {
    RecoverUntil(player, "the level-up", [] { return FrontIs(PopUpId::LevelUnlocked); });
    player.Step();
    player.Tap(kLevelUpShareTick);
    player.Tap(kLevelUpCollect);
}

void PlayJourney(Player& player) {
    player.Launch();
    RecoverUntil(player, "the lobby", [] { return Player::TopScreen<LobbyScreen>() && !Player::IsChangingScreen(); });
    DismissGreetings(player);
    ChooseTeam(player, "zel");
    OpenMachineAgainAndAgain(player, "zel_slots_1");

    SpinThrough(player, kLosingGrid);
    CollectLevelUp(player);

    SpinThrough(player, kWinningGrid);
    RecoverUntil(player, "the new world", [] { return FrontIs(PopUpId::MultipleUnlocked); });
    player.Step();
    player.Tap(kUnlockToWorlds);
    RecoverUntil(player, "the worlds", [] { return Player::TopScreen<WorldSelectionScreen>() != nullptr; });

    OpenMachineAgainAndAgain(player, "zel_slots_2");
    SpinThrough(player, kWinningGrid);
    CollectLevelUp(player);
    RecoverUntil(player, "an idle machine", [] { return Machine().GetState() == MachineState::Idle; });
    player.RunUntilQuiet();
}

// What the device believes, in the server's names where it has them.
Json::Value DeviceRecord() {
    const UserData& user = UserData::GetInstance();
    Json::Value record;
    record["coins"] = Json::Int64{user.GetTotalCoins()};
    record["xp"] = user.GetXP();
    record["level"] = user.GetLevel();
    record["spins"] = user.GetTotalSpins();
    record["zelScore"] = Json::Int64{user.GetZelScore()};
    record["dorvScore"] = Json::Int64{user.GetDorvScore()};
    record["achievement"] = user.GetObtainedAchievement();
    for (const char* world : {"slots_1", "slots_2", "slots_3"}) record["worlds"][world] = user.IsWorldUnlocked(world);
    return record;
}

// Less what is no part of the record being compared: the guest's id, which is new each run; times, which a slow
// request moves on; and the device's report at the sign-in, which is sent once and never tried again.
Json::Value ServerRecord(Player& player) {
    Json::Value record = player.RecordOnServer().Attributes();
    for (const char* name : {"fbId", "joiningDate", "lastBonusTime", "lastMobileLogin"}) record.removeMember(name);
    return record;
}

// The body of a run in its own process: plays the journey and writes what it ends with.
void RunOnce(Trouble trouble, int number, const std::filesystem::path& outcome) {
    Player player;
    RigQuickLevels(player);
    FailRequest(player, trouble, number);
    PlayJourney(player);
    player.WatchFrames({}, {});
    Json::Value result;
    result["requests"] = static_cast<int>(player.Network().Requests().size());
    result["server"] = ServerRecord(player);
    result["device"] = DeviceRecord();
    std::ofstream(outcome) << result;
    player.Close();
}

// The lines of a run's log that tell why it failed, each with a few after it: those of the test's failures, of an
// uncaught exception and of a sanitizer's report.
std::string FailuresIn(const std::string& log) {
    constexpr int kLinesAfter = 6;
    std::istringstream lines(log);
    std::string found;
    int left = 0;
    for (std::string line; std::getline(lines, line);) {
        for (const char* sign : {"Failure", "exception", "Sanitizer", "runtime error"}) {
            if (line.find(sign) != std::string::npos) left = kLinesAfter;
        }
        if (left-- > 0) found += line + "\n";
    }
    return found;
}

// Why a run failed: how its process ended, and the lines of its log that say why, or else the end of the log.
std::string WhyRunFailed(int status, const std::string& log) {
    std::string why = "the run ended with " + HowItEnded(status);
    if (status == 0) why += " but left no outcome";
    const std::string failures = FailuresIn(log);
    if (!failures.empty()) return why + "\n" + failures;
    return why + "; the end of its log:\n" + LastLines(log, kLogLinesShown);
}

// Starts a process for the run and reads its outcome; null when it failed, with the reason in the failure.
Json::Value RunApart(const Kind& kind, int number) {
    const TempFolder folder;
    const std::filesystem::path outcome = folder.Path() / "outcome.json";
    const std::filesystem::path log = folder.Path() / "run.log";
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    desktop::ChildProcess run({"env", WithoutLeakCheck(),
                               std::string(kRunVariable) + "=" + std::to_string(static_cast<int>(kind.trouble)) + " " +
                                   std::to_string(number) + " " + outcome.string(),
                               std::filesystem::read_symlink("/proc/self/exe"),
                               std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()},
                              log.string());
    const int status = run.Wait();
    Json::Value result;
    std::ifstream stream(outcome);
    if (status == 0 && stream && Json::Reader().parse(stream, result)) return result;
    ADD_FAILURE() << WhyRunFailed(status, ReadFile(log));
    return Json::nullValue;
}

std::string Compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

// Each member that differs, as "name: expected, found" on a line of its own.
std::string Differences(const Json::Value& expected, const Json::Value& found) {
    std::set<std::string> names;
    for (const Json::Value* record : {&expected, &found}) {
        for (const std::string& name : record->getMemberNames()) names.insert(name);
    }
    std::string differences;
    for (const std::string& name : names) {
        if (expected[name] == found[name]) continue;
        differences += name + ": " + Compact(expected[name]) + ", " + Compact(found[name]) + "\n";
    }
    return differences;
}

// The numbers, from 1, of the requests to fail. The sweep fails each; else each kind fails every eighth and the last,
// the kinds staggered so that together they fail every other request.
std::vector<int> NumbersToFail(Trouble trouble, int requests) {
    const bool sweep = std::getenv(kSweepVariable) != nullptr;
    const int step = sweep ? 1 : 2 * static_cast<int>(std::size(kKinds));
    std::vector<int> numbers;
    for (int n = sweep ? 1 : 1 + 2 * static_cast<int>(trouble); n <= requests; n += step) numbers.push_back(n);
    if (numbers.empty() || numbers.back() != requests) numbers.push_back(requests);
    return numbers;
}

class FailedRequest : public testing::TestWithParam<Kind> {};

TEST_P(FailedRequest, AnywhereInAJourneyIsRecoveredFromWithTheSameRecord) {
    if (const char* run = std::getenv(kRunVariable)) {
        std::istringstream words(run);
        int trouble = 0;
        int number = 0;
        std::string outcome;
        words >> trouble >> number >> outcome;
        return RunOnce(static_cast<Trouble>(trouble), number, outcome);
    }
    const Json::Value clean = RunApart(GetParam(), 0);
    ASSERT_FALSE(clean.isNull()) << "the clean journey failed";
    ASSERT_GT(clean["requests"].asInt(), 0);
    for (const int number : NumbersToFail(GetParam().trouble, clean["requests"].asInt())) {
        SCOPED_TRACE("request " + std::to_string(number) + " failing");
        const Json::Value failed = RunApart(GetParam(), number);
        ASSERT_FALSE(failed.isNull()) << "the journey did not recover";
        EXPECT_EQ(Differences(clean["server"], failed["server"]), "") << "on the server";
        EXPECT_EQ(Differences(clean["device"], failed["device"]), "") << "on the device";
    }
}

// A run that fails says how it ended, and shows the lines that name its failures or else the end of its log.
TEST(FailedRun, SaysHowItEndedAndWhy) {
    std::string quiet;
    for (int line = 1; line <= 50; ++line) quiet += "line " + std::to_string(line) + "\n";
    const std::string failing = "start\nsrc/Step.cpp:12: Failure\nValue of: x\nend\n";
    const struct {
        int status;
        std::string log;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    } runs[] = {
        {128 + 11, quiet, {"signal 11 (Segmentation fault)", "line 11\n", "line 50\n"}, {"line 10\n"}},
        {1, failing, {"exit status 1\n", "Failure\nValue of: x\n"}, {"start"}},
        {0, "", {"exit status 0 but left no outcome"}, {}},
    };
    for (const auto& run : runs) {
        const std::string why = WhyRunFailed(run.status, run.log);
        for (const std::string& text : run.shown) EXPECT_NE(why.find(text), std::string::npos) << text << " in " << why;
        for (const std::string& text : run.hidden)
            EXPECT_EQ(why.find(text), std::string::npos) << text << " in " << why;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailedRequest, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

}  // namespace
}  // namespace vodezeri
