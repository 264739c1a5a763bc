// A seeded random player: it taps, drags, holds, presses Back and goes to the background and returns, across the six
// machines and whatever they open, with features made frequent by rigged strips and a generator wound on to them. It
// also goes offline for a while, and fails the next request or the next few: refused, with status 500, cut off or held.
// At every quiet moment the coins balance (see CoinLedger), and the server agrees with the device once it can (online,
// and a report of the totals confirmed since the last failed request); at the end of every stretch a scripted way back
// reaches a machine that spins, opening on the way, in turn, a pick game of each world, the card game and the scratch
// card, so that random play goes on inside each of them however the moves before went. A failure names its seed.
//
// Every run plays at least until each of those has opened once, and fails when one of them did not. CI plays that much;
// a long run is the same test, with the frames and the seed from the environment:
//
//     PAWFALL_MONKEY_SEED=7 PAWFALL_MONKEY_FRAMES=500000 build/release/tests/monkey_tests
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "bonusgames/PickGame.h"
#include "bonusgames/World1MiniGame.h"
#include "bonusgames/World2MiniGame.h"
#include "bonusgames/World3MiniGame.h"
#include "bonusgames/doubleornothing/DoubleOrNothingScreen.h"
#include "bonusgames/scratch/MiniGame_ScratchGame.h"
#include "popups/PopUp.h"
#include "screens/GamePlayScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WorldSelectionScreen.h"
#include "tests/monkey/CoinLedger.h"
#include "tests/player/steps/DoubleOrNothingSteps.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/OverlaySteps.h"
#include "tests/player/steps/PickGameSteps.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using engine::Point;
using support::TestNetwork;
using vodezeri::GamePlayScreen;
using vodezeri::LobbyScreen;
using vodezeri::WorldSelectionScreen;

constexpr std::array kMachines{"zel_slots_1",  "zel_slots_2",  "zel_slots_3",
                               "dorv_slots_1", "dorv_slots_2", "dorv_slots_3"};
constexpr std::array kGrids{kLosingGrid, kWinningGrid, kBigWinGrid, kFreeSpinsGrid, kBonusGrid};
constexpr Point kDoubleIt{320, 60};  // on the big-win popup
constexpr std::array kMachineButtons{"Spin Button", "Spin Button",     "Spin Button",     "Bet Button",
                                     "Line Button", "Max Line Button", "Pay Table Button"};
// Buttons of the popups and overlays: their collect, close, OK, lobby and double-or-nothing buttons.
constexpr std::array kPopUpButtons{place::kTallyResultButton,
                                   place::kOptionsClose,
                                   place::kRateClose,
                                   place::kTallyClose,
                                   Point{240, 86},
                                   Point{240, 54},
                                   Point{300, 95},
                                   Point{240, 120},
                                   Point{430, 280},
                                   kDoubleIt};
constexpr std::array kFaults{TestNetwork::Fault::Refuse, TestNetwork::Fault::Status500, TestNetwork::Fault::CutOff,
                             TestNetwork::Fault::Hold};
constexpr std::array kFramesOffline{1, 60, 600, 2400};
constexpr int kMostFailedRequests = 4;
constexpr int kLongestHoldFrames = 600;  // well inside the game's time-out, in real time too
constexpr int kStretchFrames = 1500;
constexpr int kGuesses = 6;          // the two pictures and the four suits
constexpr int kPointsPerLevel = 40;  // four spins at the first bet
constexpr int kLevelOpeningEveryWorld = 12;
constexpr float kWidth = 480;
constexpr float kHeight = 320;

// The screens from the bottom, the popups and who answers them, for the report of a failure.
std::string WhatShows() {
    std::string text;
    for (const auto& screen : tessaly::TSYScreenManager::GetInstance().GetScreens()) {
        text += std::string(typeid(*screen).name()) + " ";
    }
    const tessaly::PopUpManager& popUps = tessaly::PopUpManager::GetInstance();
    text += "with " + std::to_string(popUps.count()) + " popups, the front one ";
    text += std::to_string(static_cast<int>(vodezeri::FrontPopUpId()));
    if (const auto* delegator = popUps.getDelegator().get())
        text += ", answered by " + std::string(typeid(*delegator).name());
    if (Player::TopScreen<GamePlayScreen>()) {
        const PWFGenericSlotMachine& machine = Machine();
        text += "; the machine in state " + std::to_string(static_cast<int>(machine.GetState())) + ", " +
                std::to_string(machine.GetFreeSpinCount()) + " free spins" +
                (machine.IsFreeSpinMode() ? " playing" : "") + (machine.IsAutoSpin() ? ", on auto spin" : "") +
                (machine.IsCelebrating() ? ", celebrating" : "");
    }
    return text;
}

std::uint32_t SeedFromEnvironment() {
    const char* seed = std::getenv("PAWFALL_MONKEY_SEED");
    return seed ? static_cast<std::uint32_t>(std::stoul(seed)) : 1;
}

PlayerOptions SeededOptions() {
    PlayerOptions options;
    options.seed = SeedFromEnvironment();
    return options;
}

// What the way back at the end of a stretch opens before it spins, in turn.
enum class Detour { PickGameOfWorld1, PickGameOfWorld2, PickGameOfWorld3, CardGame, ScratchCard };
constexpr int kDetours = 5;

int FramesFromEnvironment() {
    const char* frames = std::getenv("PAWFALL_MONKEY_FRAMES");
    return frames ? std::stoi(frames) : kDetours * kStretchFrames;
}

// Levels come every few spins and the achievements are still to win, so that rewards come often too.
class RandomPlayer : public MachineTest {
protected:
    RandomPlayer() : MachineTest(SeededOptions()), random_(SeedFromEnvironment()) {
        for (const char* machine : kMachines) RigMachine(player_, machine, {kGrids.begin(), kGrids.end()});
        player_.Content().EditContent("tables/levels.json", [](Json::Value& levels) {
            for (Json::ArrayIndex i = 0; i < levels.size(); ++i) levels[i]["xpRequired"] = kPointsPerLevel * i;
        });
        xp_ = kPointsPerLevel * kLevelOpeningEveryWorld;
        start_ = 1'000'000'000;
        hasEveryAchievement_ = false;
    }

    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    Point AnyPoint() {
        return {std::uniform_real_distribution<float>(0, kWidth)(random_),
                std::uniform_real_distribution<float>(0, kHeight)(random_)};
    }
    Point HotSpot();
    void Act();
    void GoOffline();
    void FailNextRequests();
    // After each frame: back online when the time offline is up, and a held request let go when its time is up.
    void WatchNetwork();
    void EndNetworkTrouble();
    bool IsOnline() const { return onlineAgainAt_ < 0; }
    void CheckBooks();
    bool AnswerWhatBlocks();
    // To a machine of that world, or else of any, that then starts a spin, landing on the grid if one is given.
    void ReachSpin(int world = 0, std::string_view grid = {});
    // Until the screen shows, answering what blocks the way to it and doing `move` whenever nothing does.
    template <typename Screen>
    void ReachScreen(const std::function<bool()>& move);
    bool SpinOn(std::string_view grid);
    void TakeDetour(Detour detour);
    void Settle();
    void Play();

    // For the report: the screens, popups and machines that the run reached.
    void NoteWhatShows();
    std::string Reached() const;

    std::mt19937 random_;
    std::set<std::string> reached_;
    CoinLedger ledger_;
    std::vector<Point> hudButtons_;
    int onlineAgainAt_ = -1;  // the frame; none while online
    int tripsOffline_ = 0;
    int detours_ = 0;
    int serverChecks_ = 0;
    int holdFrames_ = 0;  // for each held request
    int heldFrames_ = 0;  // that the request held now has waited
};

// Where a touch is likely to do something: the machine's buttons, the HUD's, the worlds' icons, the popups' buttons.
Point RandomPlayer::HotSpot() {
    if (Player::TopScreen<GamePlayScreen>() && Roll(2) == 0) {
        const char* button = kMachineButtons[Roll(kMachineButtons.size())];
        if (button == std::string_view("Spin Button") && Machine().GetState() == MachineState::Idle) {
            LandNextSpinOn(kGrids[Roll(kGrids.size())]);
        }
        return CentreOfMachineButton(button);
    }
    if (Player::TopScreen<WorldSelectionScreen>() && Roll(2) == 0) return PlaceOfMachine(kMachines[Roll(3)]);
    if (auto* game = Player::TopScreen<vodezeri::PickGame>(); game && Roll(2) == 0) {
        return game->PickAt(Roll(vodezeri::kPicks)).GetTouchCentre();
    }
    if (Player::TopScreen<vodezeri::DoubleOrNothingScreen>() && Roll(4) > 0) {
        return Roll(4) > 0 ? PlaceOfGuess(static_cast<vodezeri::DoNGuess>(Roll(kGuesses))) : PlaceOfCashOut();
    }
    if (Roll(3) == 0) return hudButtons_[Roll(hudButtons_.size())];
    return kPopUpButtons[Roll(kPopUpButtons.size())];
}

void RandomPlayer::Act() {
    const int roll = Roll(100);
    const bool idleMachine = Player::TopScreen<GamePlayScreen>() && Machine().GetState() == MachineState::Idle;
    if (idleMachine && Roll(3) > 0) {  // most of the time goes to spins
        LandNextSpinOn(kGrids[Roll(kGrids.size())]);
        TapMachineButton(player_, "Spin Button");
    } else if (roll < 45) {
        player_.Tap(Roll(3) == 0 ? AnyPoint() : HotSpot());
    } else if (roll < 55) {
        player_.Drag(AnyPoint(), AnyPoint(), 2 + Roll(20));
    } else if (roll < 62) {  // a hold: long presses start auto spin and scratch the card
        const Point point = Roll(2) == 0 ? AnyPoint() : HotSpot();
        player_.Press(point);
        player_.Step(20 + Roll(120));
        player_.Release(point);
    } else if (roll < 68) {
        player_.PressBack();
    } else if (roll < 71) {
        player_.GoToBackground();
        player_.Step(1 + Roll(30));
        const std::array away{0s, 5s, 70s, 3601s, 86401s};
        player_.ReturnToForeground(away[Roll(away.size())]);
    } else if (roll < 72) {
        player_.LoseContext();
    } else if (roll < 73) {
        GoOffline();
    } else if (roll < 75) {
        FailNextRequests();
    } else {
        player_.Step(1 + Roll(90));
    }
}

void RandomPlayer::GoOffline() {
    if (!IsOnline()) return;
    player_.SetOnline(false);
    ++tripsOffline_;
    onlineAgainAt_ = player_.FrameCount() + kFramesOffline[Roll(kFramesOffline.size())];
}

void RandomPlayer::FailNextRequests() {
    holdFrames_ = 1 + Roll(kLongestHoldFrames);
    player_.Network().FailNext(kFaults[Roll(kFaults.size())], {}, 1 + Roll(kMostFailedRequests));
}

void RandomPlayer::WatchNetwork() {
    if (!IsOnline() && player_.FrameCount() >= onlineAgainAt_) {
        player_.SetOnline(true);
        onlineAgainAt_ = -1;
    }
    heldFrames_ = player_.Network().HeldCount() > 0 ? heldFrames_ + 1 : 0;
    if (heldFrames_ >= holdFrames_ && heldFrames_ > 0) player_.Network().Release();
}

void RandomPlayer::EndNetworkTrouble() {
    player_.Network().SetFaults(nullptr);
    player_.Network().Release();
    onlineAgainAt_ = player_.FrameCount();
    WatchNetwork();
}

void RandomPlayer::CheckBooks() {
    player_.RunUntilQuiet();
    // The requests behind a held one are not read yet, and the device may already have counted what they carry.
    if (!CoinLedger::IsSettled() || player_.Network().HeldCount() > 0) return;
    const auto state = [this] {
        return ledger_.Summary() + " at frame " + std::to_string(player_.FrameCount()) + ", showing " + WhatShows();
    };
    EXPECT_EQ(CoinLedger::OnDevice(), ledger_.Expected()) << state();
    if (IsOnline() && !ledger_.ServerInDoubt()) {
        ++serverChecks_;
        EXPECT_EQ(player_.CoinsOnServer(), player_.Coins()) << state();
    }
}

// One touch or Back press against whatever stands between the player and a machine's spin button: a popup, an
// overlay, a pick game or the card game. False when nothing does.
bool RandomPlayer::AnswerWhatBlocks() {
    const bool lobbyOrWorlds = Player::TopScreen<LobbyScreen>() || Player::TopScreen<WorldSelectionScreen>();
    const vodezeri::PopUpId popUp = vodezeri::FrontPopUpId();
    if (popUp == vodezeri::PopUpId::ConnectionLost) {
        if (IsOnline()) TapRetry(player_);  // offline, a person waits for the network
    } else if (popUp == vodezeri::PopUpId::MachineDownloading) {
        AwaitDownloadAndPlay(player_);
    } else if (popUp == vodezeri::PopUpId::SwashbucklingResult) {
        TapResultContinue(player_);
    } else if (popUp != vodezeri::PopUpId::None && lobbyOrWorlds) {
        try {
            ClosePopUp(player_);
        } catch (const std::logic_error&) {  // one that the steps know no button of
            player_.PressBack();
        }
    } else if (popUp != vodezeri::PopUpId::None) {
        player_.PressBack();
    } else if (auto* game = Player::TopScreen<vodezeri::PickGame>()) {
        if (game->TakesPicks()) player_.Tap(game->PickAt(Roll(vodezeri::kPicks)).GetTouchCentre());
    } else if (Player::TopScreen<vodezeri::DoubleOrNothingScreen>()) {
        player_.Tap(Roll(2) == 0 ? PlaceOfCashOut() : PlaceOfCardGameClose());
    } else if (!lobbyOrWorlds && !Player::TopScreen<GamePlayScreen>()) {
        player_.PressBack();
    } else {
        return false;
    }
    return true;
}

// The world of the machine on screen: 1, 2 or 3, as the last figure of its id says.
int WorldOfMachine() {
    return vodezeri::GameUtil::GetInstance().GetMachineID().back() - '0';
}

// From wherever the player is, to a machine whose spin button then starts a spin. One move at a time, so that whatever
// comes up on the way is met by the next.
void RandomPlayer::ReachSpin(int world, std::string_view grid) {
    const int spins = ledger_.Spins();
    player_.RunUntil("a machine that spins", [&] {
        if (ledger_.Spins() > spins) return true;
        if (Player::IsChangingScreen() || AnswerWhatBlocks()) return false;
        if (Player::TopScreen<LobbyScreen>()) {
            player_.Tap(PlaceOf(Roll(2) == 0 ? "lobby/zel" : "lobby/dorv"));
        } else if (Player::TopScreen<WorldSelectionScreen>()) {
            player_.Tap(PlaceOfMachine(kMachines[world > 0 ? world - 1 : Roll(3)]));
        } else if (world > 0 && WorldOfMachine() != world) {
            player_.PressBack();
        } else if (Machine().GetState() == MachineState::Idle) {
            if (!grid.empty()) LandNextSpinOn(grid);
            TapMachineButton(player_, "Spin Button");
        }
        return false;
    });
}

template <typename Screen>
void RandomPlayer::ReachScreen(const std::function<bool()>& move) {
    constexpr int kFramesBetweenMoves = 30;
    int frames = 0;
    player_.RunUntil(typeid(Screen).name(), [&] {
        if (Player::TopScreen<Screen>()) return true;
        if (++frames % kFramesBetweenMoves != 0 || Player::IsChangingScreen()) return false;
        if (!move()) AnswerWhatBlocks();
        return false;
    });
}

// Whether a machine is on screen, idle, with nothing in front of it.
bool MachineWaits() {
    return Player::TopScreen<GamePlayScreen>() && vodezeri::FrontPopUpId() == vodezeri::PopUpId::None &&
           Machine().GetState() == MachineState::Idle;
}

// A spin, when the machine waits for one.
bool RandomPlayer::SpinOn(std::string_view grid) {
    if (!MachineWaits()) return false;
    LandNextSpinOn(grid);
    TapMachineButton(player_, "Spin Button");
    return true;
}

void RandomPlayer::TakeDetour(Detour detour) {
    switch (detour) {
        case Detour::PickGameOfWorld1:
        case Detour::PickGameOfWorld2:
        case Detour::PickGameOfWorld3:
            ReachSpin(static_cast<int>(detour) + 1, kBonusGrid);
            return ReachScreen<vodezeri::PickGame>([this] { return SpinOn(kBonusGrid); });
        case Detour::CardGame:
            ReachSpin(0, kBigWinGrid);
            return ReachScreen<vodezeri::DoubleOrNothingScreen>([this] {
                if (vodezeri::FrontPopUpId() != vodezeri::PopUpId::WinAnimation) return SpinOn(kBigWinGrid);
                player_.Tap(kDoubleIt);  // and not Back, which is how what blocks the way is answered
                return true;
            });
        case Detour::ScratchCard:
            ReachSpin();
            return ReachScreen<vodezeri::MiniGame_ScratchGame>([this] {
                if (!MachineWaits()) return false;
                TapHud(player_, "scratch_button");
                return true;
            });
    }
}

// Until the spin's coins are all paid and auto spin has ended, answering what it opened.
void RandomPlayer::Settle() {
    constexpr int kFramesBetweenMoves = 30;
    int frames = 0;
    player_.RunUntil("a settled machine", [&] {
        if (CoinLedger::IsSettled()) return true;
        if (++frames % kFramesBetweenMoves != 0 || Player::IsChangingScreen()) return false;
        if (AnswerWhatBlocks()) return false;
        // A press of the spin button ends auto spin.
        if (Player::TopScreen<GamePlayScreen>() && Machine().IsAutoSpin()) TapMachineButton(player_, "Spin Button");
        return false;
    });
}

void RandomPlayer::NoteWhatShows() {
    if (const auto* screen = tessaly::TSYScreenManager::GetInstance().GetTopScreen()) {
        reached_.insert(typeid(*screen).name());
    }
    if (vodezeri::FrontPopUpId() != vodezeri::PopUpId::None) {
        reached_.insert("popup " + std::to_string(static_cast<int>(vodezeri::FrontPopUpId())));
    }
    if (Player::TopScreen<GamePlayScreen>()) reached_.insert(vodezeri::GameUtil::GetInstance().GetMachineID());
}

std::string RandomPlayer::Reached() const {
    std::string text;
    for (const std::string& place : reached_) text += place + "; ";
    return text;
}

void RandomPlayer::Play() {
    Open({}, kMachines[SeedFromEnvironment() % kMachines.size()]);
    for (const char* frame : {"settings_button", "zel_home_button", "star", "barbg", "scratch_button"}) {
        hudButtons_.push_back(PlaceOf("hud/" + std::string(frame), tessaly::kLayoutCentre));
    }
    ledger_.Begin(player_.Coins(), player_.Network());
    player_.WatchFrames([this] { ledger_.BeforeFrame(); },
                        [this] {
                            ledger_.AfterFrame();
                            WatchNetwork();
                            NoteWhatShows();
                        });

    const int end = player_.FrameCount() + FramesFromEnvironment();
    int stretchEnd = player_.FrameCount() + kStretchFrames;
    while ((player_.FrameCount() < end || detours_ < kDetours) && !HasFailure()) {
        Act();
        if (Roll(10) == 0) CheckBooks();
        if (player_.FrameCount() >= stretchEnd) {
            ReachSpin();
            TakeDetour(static_cast<Detour>(detours_++ % kDetours));
            stretchEnd = player_.FrameCount() + kStretchFrames;
        }
    }
    // At the end the network is whole, so that the next report of the totals brings the server level with the device.
    EndNetworkTrouble();
    ReachSpin();
    Settle();
    CheckBooks();
    EXPECT_FALSE(ledger_.ServerInDoubt()) << "no report of the totals was confirmed after the last failed request";
}

TEST_F(RandomPlayer, LosesNoCoinAndNeverGetsStuck) {
    const std::uint32_t seed = SeedFromEnvironment();
    SCOPED_TRACE("PAWFALL_MONKEY_SEED=" + std::to_string(seed));
    try {
        Play();
    } catch (const std::exception& error) {
        FAIL() << error.what() << " at frame " << player_.FrameCount() << ", showing " << WhatShows();
    }
    if (detours_ >= kDetours) {
        for (const std::type_info* game : {&typeid(vodezeri::MiniGame_ScratchGame), &typeid(vodezeri::World1MiniGame),
                                           &typeid(vodezeri::World2MiniGame), &typeid(vodezeri::World3MiniGame),
                                           &typeid(vodezeri::DoubleOrNothingScreen)}) {
            EXPECT_TRUE(reached_.contains(game->name())) << "the stretch never opened " << game->name();
        }
    }
    std::printf("seed %u: %d frames, %s\n%d trips offline, %d failed requests, %d checks of the server\nreached: %s\n",
                seed, player_.FrameCount(), ledger_.Summary().c_str(), tripsOffline_, ledger_.FailedRequests(),
                serverChecks_, Reached().c_str());
}

}  // namespace
}  // namespace quorvel
