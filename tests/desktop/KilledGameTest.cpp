// The real game, killed with SIGKILL at seeded random moments of a journey from its first start to a machine's
// download, always starts again whole: with its settings, its machines and every coin that the server acknowledged.
// CI kills it a few times, always from the same seed. For more, for other seeds, or to replay a failure with the seed
// that it printed:
//
//     PAWFALL_KILLS=100 PAWFALL_KILL_SEED=12345 build/release/tests/desktop_tests --gtest_filter='KilledGame.*'

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "server/GameServer.h"
#include "server/JsonText.h"
#include "server/Record.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/player/GameContent.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/Zip.h"

namespace {

using namespace support;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr unsigned kKillsInCi = 3;
constexpr unsigned kSeedInCi = 1;
constexpr char kMachine[] = "zel_slots_1";
constexpr char kSize[] = "480x320";
constexpr int kCountedRuns = 10;  // the game stops counting there

// One step of the journey in a window of that size: where to tap, again and again, until the log shows `until` (when
// `anew`, once more than when the step began). Every later start skips the first popup, and some skip more.
struct Step {
    int x;
    int y;
    const char* until;
    bool anew;
};
constexpr Step kJourney[] = {
    {240, 255, "SunSetPoup_00", false},     // the welcome popup's button, until the farewell popup that follows
    {430, 38, "filename = FTL", false},     // the farewell popup's cross, until the weekly tally opens
    {395, 22, "Click.wav", true},           // the tally's cross
    {160, 290, "filename = world", false},  // team Zel, until its world tour
    {110, 170, "soundSkinURL", false},      // the first machine, until it asks for its archives
    {240, 255, "zel_slots_1/skin", false},  // the ready popup's button, until the machine opens
};
constexpr auto kBetweenTaps = 700ms;
constexpr auto kLongestStep = 20s;
constexpr auto kPoll = 5ms;
// Kills fall up to this long after the start; half of them instead follow the start of a download closely.
constexpr int kLongestWaitMs = 12'000;
constexpr int kLongestWaitAfterDownloadMs = 400;

unsigned Variable(const char* name, unsigned fallback) {
    const char* const text = std::getenv(name);
    return text && *text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

// "key=value" lines, as the desktop keeps settings and the device's identity.
std::map<std::string, std::string> Lines(const fs::path& file) {
    std::map<std::string, std::string> values;
    std::istringstream text(ReadFile(file));
    for (std::string line; std::getline(text, line);) {
        const std::size_t equals = line.find('=');
        values[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
    }
    return values;
}

std::size_t Occurrences(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

bool IsJsonOrMissing(const fs::path& file) {
    return !fs::exists(file) || server::ParseJson(ReadFile(file));
}

// An object that is missing or damaged reads as empty.
Json::Value ReadJson(const fs::path& file) {
    return server::ParseJson(ReadFile(file)).value_or(Json::Value(Json::objectValue));
}

class KilledGame : public testing::Test {
protected:
    KilledGame() {
        network_.LeadTo(server_.Port());
        // Each round offers a version above the packaged ones, so that the packaged files never pass for it.
        content_.EditCatalogue(kMachine, [&](Json::Value& entry) {
            for (const char* key : {"bundledMachineVersion", "bundledSymbolVersion", "bundledSoundVersion",
                                    "bundledSymbolDefinitionVersion"}) {
                version_ = std::max(version_, std::stoi(entry[key].asString()));
            }
        });
    }

    server::ServerOptions ServerOptions() const {
        server::ServerOptions options;
        options.publicUrl = network_.Url();
        options.dataFolder = serverFolder_.Path();
        options.contentFolder = content_.ContentFolder();
        options.servedFolder = content_.ServedFolder();
        return options;
    }

    RunningGame Start() const {
        return RunningGame(
            {"--data-dir", data_.Path().string(), "--server", network_.Url(), "--size", kSize, "--verbose"},
            {display_.Variable(), "SDL_AUDIODRIVER=dummy"});
    }

    // Goes through the journey until `stop` holds or the deadline passes; false when the game ends first.
    template <typename Condition>
    bool Journey(RunningGame& game, Clock::time_point deadline, Condition stop) {
        const auto stopped = [&] { return stop() || Clock::now() >= deadline || game.Process().Poll(); };
        std::string window;
        for (const Step& step : kJourney) {
            const auto count = [&] { return Occurrences(game.Terminal(), step.until); };
            const std::size_t needed = step.anew ? count() + 1 : 1;
            const auto giveUp = Clock::now() + kLongestStep;
            while (count() < needed && Clock::now() < giveUp && !stopped()) {
                const auto next = Clock::now() + kBetweenTaps;
                while (Clock::now() < next && !stopped()) std::this_thread::sleep_for(kPoll);
                if (window.empty()) window = display_.WindowOf("pawfall");
                if (!window.empty() && count() < needed && !stopped()) Tap(window, step);
            }
        }
        while (!stopped()) std::this_thread::sleep_for(kPoll);
        return !game.Process().Poll();
    }

    void Tap(const std::string& window, const Step& step) const {
        display_.Do({"mousemove", "--window", window, std::to_string(step.x), std::to_string(step.y), "click", "1"});
    }

    static bool IsMachineOpen(const RunningGame& game) {
        return game.Terminal().find(std::string(kMachine) + "/skin") != std::string::npos;
    }
    static bool IsDownloading(const RunningGame& game) {
        return game.Terminal().find("/assets/" + std::string(kMachine) + "_") != std::string::npos;
    }

    // Each round offers a newer version of the machine, so that every round may download it.
    void KillAtRandom(std::mt19937& random) {
        OfferVersion(++version_);
        RunningGame game = Start();
        const bool afterDownload = std::bernoulli_distribution(0.5)(random);
        const auto wait = std::chrono::milliseconds(
            std::uniform_int_distribution<>(0, afterDownload ? kLongestWaitAfterDownloadMs : kLongestWaitMs)(random));
        std::optional<Clock::time_point> killAt;
        if (!afterDownload) killAt = Clock::now() + wait;
        const auto due = [&] {
            if (!killAt && (IsDownloading(game) || IsMachineOpen(game))) killAt = Clock::now() + wait;
            return killAt && Clock::now() >= *killAt;
        };
        ASSERT_TRUE(Journey(game, Clock::now() + kPatience, due)) << game.Terminal();
        ASSERT_TRUE(killAt) << "no download began\n" << game.Terminal();
        game.Process().Signal(SIGKILL);
        ASSERT_EQ(game.ExitStatus(), 128 + SIGKILL);
        acknowledged_ = std::max(acknowledged_, CoinsOnServer());
        settings_ = Lines(data_.Path() / "settings.txt");
        defaults_ = ReadJson(data_.Path() / "documents/standardUserDefaults.json");
    }

    // A late file of each archive tells the versions apart, so that a machine unpacked only in part shows.
    void OfferVersion(int version) {
        for (const char* file : {"skin-hd.json", "win9-hd.json", "machineData.json"}) {
            content_.EditMachineJson(kMachine, file, [&](Json::Value& json) { json["revision"] = version; });
        }
        content_.EditMachineFile(kMachine, "spin_7.mp3", [](std::string& sound) { sound += '\0'; });
        content_.EditCatalogue(kMachine, [&](Json::Value& entry) {
            for (const char* pack : {"machineSkin", "symbolSkin", "soundSkin", "symbolDefinition"}) {
                entry[std::string(pack) + "Version"] = std::to_string(version);
            }
        });
    }

    // Starts again, reaches the lobby and finds everything as it was left.
    void ExpectWhole() {
        RunningGame game = Start();
        ASSERT_TRUE(game.RunsUntil([&] { return game.Terminal().find("PwF_SFX_Lobby") != std::string::npos; }))
            << game.Terminal();
        ExpectSettingsKept(game);
        ExpectMachinesWhole();
        const std::string id = Lines(data_.Path() / "device.txt")["id"];
        if (id_.empty()) id_ = id;
        EXPECT_EQ(id, id_) << "the device has forgotten who it is";
        ASSERT_TRUE(game.RunsUntil([&] { return !network_.IsBusy() && CoinsOnServer() >= acknowledged_; }))
            << "the server had acknowledged " << acknowledged_ << " coins, and now holds " << CoinsOnServer();
    }

    // What the game had saved before the kill is still there, and this start is counted.
    void ExpectSettingsKept(const RunningGame& game) {
        EXPECT_THAT(game.Terminal(), testing::Not(testing::HasSubstr("damaged line")));
        const auto settings = Lines(data_.Path() / "settings.txt");
        for (const auto& [key, value] : settings_) EXPECT_TRUE(settings.contains(key)) << key << " is lost";
        if (!settings_.empty()) {
            EXPECT_EQ(settings.at("uniqueGameID"), settings_.at("uniqueGameID"));
            const int runs = std::stoi(settings_.at("appRunCount"));
            EXPECT_EQ(std::stoi(settings.at("appRunCount")), std::min(runs + 1, kCountedRuns));
        }
        const Json::Value defaults = ReadJson(data_.Path() / "documents/standardUserDefaults.json");
        for (const std::string& key : defaults_.getMemberNames()) EXPECT_EQ(defaults[key], defaults_[key]) << key;
        for (const char* file : {"TSYInHouseAnalyticsDataQueue.json", "SlotsAssetVersions.json"}) {
            EXPECT_TRUE(IsJsonOrMissing(data_.Path() / "documents" / file)) << file;
        }
    }

    // A machine whose served version is recorded holds every file of that version.
    void ExpectMachinesWhole() const {
        const Json::Value recorded = ReadJson(data_.Path() / "documents/SlotsAssetVersions.json")[kMachine];
        if (recorded.empty() || static_cast<int>(recorded[0].asFloat()) != version_) return;
        for (const char* archive : {"skin", "symbols", "sounds", "definition"}) {
            const fs::path served =
                content_.ServedFolder() / "assets" / (std::string(kMachine) + "_" + archive + ".zip");
            for (const ZipEntry& entry : ReadZip(served)) {
                if (entry.name.ends_with('/')) continue;
                EXPECT_TRUE(ReadFile(data_.Path() / "documents" / kMachine / entry.name) == entry.content)
                    << kMachine << "/" << entry.name << " is damaged, yet its version " << version_ << " is recorded";
            }
        }
    }

    std::int64_t CoinsOnServer() {
        if (id_.empty()) return 0;
        const Json::Value reply = server_.Service().Call("User.getData", server::JsonArray({"slots_" + id_}));
        return server::Record(reply["user"]).Number("coins");
    }

    VirtualDisplay display_;
    GameContent content_;
    TempFolder serverFolder_;
    TempFolder data_;
    TestNetwork network_;
    server::GameServer server_{ServerOptions()};
    std::string id_;
    std::int64_t acknowledged_ = 0;                // coins
    std::map<std::string, std::string> settings_;  // as the last kill left them
    Json::Value defaults_;
    int version_ = 1;  // the newest packaged one, once the catalogue is read
};

TEST_F(KilledGame, AlwaysStartsAgainWithItsSettingsItsMachinesAndItsCoins) {
    const unsigned seed = Variable("PAWFALL_KILL_SEED", kSeedInCi);
    SCOPED_TRACE("PAWFALL_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    for (unsigned kill = Variable("PAWFALL_KILLS", kKillsInCi); kill > 0 && !HasFatalFailure(); --kill) {
        ExpectWhole();
        KillAtRandom(random);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectWhole());

    // Once it is left alone, the machine downloads and opens.
    OfferVersion(++version_);
    RunningGame game = Start();
    const bool opened =
        Journey(game, Clock::now() + kPatience, [&] { return IsMachineOpen(game); }) && IsMachineOpen(game);
    ASSERT_TRUE(opened) << game.Terminal();
    ExpectMachinesWhole();
    const std::string recorded = "\"" + std::string(kMachine) + "\":[" + std::to_string(version_) + ".";
    EXPECT_THAT(ReadFile(data_.Path() / "documents/SlotsAssetVersions.json"), testing::HasSubstr(recorded));
}

}  // namespace
