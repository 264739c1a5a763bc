// A seeded random player: it taps, drags, holds, presses Back and goes to the background and returns, across the six
// machines and whatever they open, with features made frequent by rigged strips and a generator wound on to them. It
// also goes offline for a while, and fails the next request or the next few: refused, with status 500, cut off or held.
// Now and then it signs in with Facebook from wherever the game offers it, with a profile or with a sign-in that fails;
// a guest takes up the offers that come among free spins most readily, as their strips make them pay and open pick
// games, so that a sign-in finds a machine that holds a win.
// At a random moment of each launch, quiet or not, the process ends: closed as the window closes it, or ended in the
// background without a word, as a phone's system ends it; the next launch starts on the same data folder and server,
// with or without the Facebook session, and the books go on (see CoinLedger). At every quiet moment the books balance,
// and the server agrees with the device once it can (online, and a report of the totals confirmed since the last
// failed request). Until each of the pick games, the card game and the scratch card has opened once, the end of every
// stretch takes a scripted way to the next of them, so that random play goes on inside each; after that, all is random.
// A failure names its seed, launch and frame.
//
// CI plays a short stretch; a long run is the same test, with the frames and the seed from the environment:
//
//     PAWFALL_MONKEY_SEED=7 PAWFALL_MONKEY_FRAMES=500000 build/release/tests/monkey_tests
//
// PAWFALL_MONKEY_GO_ON=1 tells each fault and plays on, so that one run shows them all; PAWFALL_MONKEY_TRACE=1 prints
// each due as the books take it, and each check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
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
#include "screens/overlays/OptionScreen.h"
#include "server/JsonText.h"
#include "tests/monkey/CoinLedger.h"
#include "tests/player/steps/DoubleOrNothingSteps.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/OverlaySteps.h"
#include "tests/player/steps/PickGameSteps.h"
#include "tests/player/steps/ScratchCardSteps.h"
#include "tests/slotengine/MachineTest.h"
#include "tests/support/Launches.h"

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
constexpr Point kDoubleIt{320, 60};        // on the big-win popup
constexpr Point kHourlyCollect{426, 198};  // on the lobby's board
constexpr Point kLevelUpCollect{240, 86};  // which shares as well while the popup's tick shows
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
constexpr std::array kAway{0s, 5s, 70s, 3601s, 7201s, 86401s};
constexpr int kMostFailedRequests = 4;
constexpr int kLongestHoldFrames = 600;  // well inside the game's time-out, in real time too
constexpr int kStretchFrames = 1500;
// A launch plays at least this long, and then up to the spread more, before it waits for the moment to end in.
constexpr int kShortestLaunch = 1500;
constexpr int kLaunchSpread = 9000;
constexpr int kLongestWaitForMoment = 3000;
constexpr int kGuesses = 6;          // the two pictures and the four suits
constexpr int kPointsPerLevel = 40;  // four spins at the first bet
constexpr int kLevelOpeningEveryWorld = 12;
constexpr std::array kHudButtons{"settings_button", "zel_home_button", "star", "barbg", "scratch_button"};
constexpr int kScratchButton = 4;
constexpr float kWidth = 480;
constexpr float kHeight = 320;
constexpr char kCarried[] = "random-player";  // what one launch leaves the next
constexpr int kPayingReels = 3;               // from the left, as the lines count
constexpr std::array kBonusReels{0, 2, 4};    // where the bonus grid shows its symbols
constexpr std::size_t kRun = 15;              // five windows
constexpr int kOne = 1;                       // symbols, as GridOf numbers them
constexpr int kBonus = 11;
constexpr int kFreeSpinsWonHere = 6;  // long enough for a pick game among them

// Free spins land wherever the generator takes them, so their strips also carry long runs: of 1s on the first reels,
// so that many pay and their total is there for a sign-in or an end of the process to lose, and of the bonus symbol,
// so that a pick game often opens among them.
GameContent::Strips FreeSpinStrips() {
    GameContent::Strips strips = StripsShowing({kGrids.begin(), kGrids.end()});
    for (int reel = 0; reel < kPayingReels; ++reel) strips[reel].insert(strips[reel].end(), kRun, kOne);
    for (const int reel : kBonusReels) strips[reel].insert(strips[reel].end(), 2 * kRun, kBonus);
    return strips;
}

// Whether a machine, on screen or under a game that it opened, is playing free spins.
bool FreeSpinsUnderWay() {
    for (const auto& screen : tessaly::TSYScreenManager::GetInstance().GetScreens()) {
        if (auto* play = dynamic_cast<GamePlayScreen*>(screen.get())) return play->GetMachine().IsFreeSpinMode();
    }
    return false;
}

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

// The games that the ways at the end of a stretch open, in turn, until each has opened once.
enum class Detour { PickGameOfWorld1, PickGameOfWorld2, PickGameOfWorld3, CardGame, ScratchCard };
constexpr std::array kDetourGames{&typeid(vodezeri::World1MiniGame), &typeid(vodezeri::World2MiniGame),
                                  &typeid(vodezeri::World3MiniGame), &typeid(vodezeri::DoubleOrNothingScreen),
                                  &typeid(vodezeri::MiniGame_ScratchGame)};

int FramesFromEnvironment() {
    const char* frames = std::getenv("PAWFALL_MONKEY_FRAMES");
    return frames ? std::stoi(frames) : static_cast<int>(kDetourGames.size()) * kStretchFrames;
}

// The moments that a launch may choose to end in; Any is the first frame after its time is up.
enum class Moment { Any, PopUp, SpinTurning, FreeSpins, PickGame, CardGame, ScratchCard, Offline };
constexpr int kMoments = 8;

// What the launches count, carried from one to the next.
struct Tally {
    int frames = 0;        // played by the launches before
    int detourFrames = 0;  // on the scripted ways
    int tripsOffline = 0;
    int serverChecks = 0;
    int closes = 0;
    int ends = 0;  // of the process in the background
    int facebookSignIns = 0;
    int failingSignIns = 0;
    std::set<std::string> reached;
};

// Levels come every few spins and the achievements are still to win, so that rewards come often too.
class RandomPlayer : public MachineTest {
protected:
    RandomPlayer() : MachineTest(SeededOptions()) {
        for (const char* machine : kMachines) {
            RigMachine(player_, machine, {kGrids.begin(), kGrids.end()});
            player_.Content().SetReels(machine, StripsShowing({kGrids.begin(), kGrids.end()}), FreeSpinStrips());
        }
        player_.Content().EditContent("tables/freespinCount.json", [](Json::Value& table) {
            for (Json::Value& row : table) row["freespinCount"] = kFreeSpinsWonHere;
        });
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
    int Frame() const { return tally_.frames + player_.FrameCount(); }
    std::string Where() const {
        return "seed " + std::to_string(SeedFromEnvironment()) + ", launch " + std::to_string(launch_ + 1) +
               ", frame " + std::to_string(Frame());
    }
    Point HotSpot();
    void Act();
    void Back();
    void GoOffline();
    void FailNextRequests();
    void SignInWithFacebook();
    // Counts and tells the sign-in that is about to be taken.
    void NoteSignIn(const char* by, bool fails);
    // After each frame: back online when the time offline is up, and a held request let go when its time is up.
    void WatchNetwork();
    void EndNetworkTrouble();
    bool IsOnline() const { return onlineAgainAt_ < 0; }
    void CheckBooks();
    void Report(const std::string& fault, const std::function<std::string()>& state);
    bool AnswerWhatBlocks();
    // Ends auto spin by the spin button; false when it is off.
    bool EndAutoSpin();
    // To a machine of that world, or else of any, that then starts a spin of its own, landing on the grid if one is
    // given; auto spin is ended before and after.
    void ReachSpin(int world = 0, std::string_view grid = {});
    // Until the screen shows, answering what blocks the way to it and doing `move` whenever nothing does.
    template <typename Screen>
    void ReachScreen(const std::function<bool()>& move);
    bool SpinOn(std::string_view grid);
    void TakeDetour(Detour detour);
    // The first game that has not opened yet; none once each has.
    std::optional<Detour> NextDetour() const;
    void Settle();
    bool Shows(Moment moment) const;

    void PlayLaunch(int launch);
    void StartLaunch(int launch);
    void EndProcess();
    void Finish();
    std::string Carried();
    void TakeOver(const std::string& carried);

    // For the report: the screens, popups and machines that the run reached.
    void NoteWhatShows();
    std::string Reached() const;

    std::mt19937 random_;
    std::optional<CoinLedger> ledger_;
    Tally tally_;
    std::vector<Point> hudButtons_;  // once the HUD's sheet is loaded
    int launch_ = 0;
    int onlineAgainAt_ = -1;  // the frame; none while online
    int holdFrames_ = 0;      // for each held request
    int heldFrames_ = 0;      // that the request held now has waited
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
    if (Player::TopScreen<LobbyScreen>() && Roll(2) == 0) {
        const int spot = Roll(3);
        return spot == 2 ? kHourlyCollect : PlaceOf(spot == 0 ? "lobby/zel" : "lobby/dorv");
    }
    if (auto* game = Player::TopScreen<vodezeri::PickGame>(); game && Roll(2) == 0) {
        return game->PickAt(Roll(vodezeri::kPicks)).GetTouchCentre();
    }
    if (Player::TopScreen<vodezeri::DoubleOrNothingScreen>() && Roll(4) > 0) {
        return Roll(4) > 0 ? PlaceOfGuess(static_cast<vodezeri::DoNGuess>(Roll(kGuesses))) : PlaceOfCashOut();
    }
    if (hudButtons_.empty() && (Player::TopScreen<LobbyScreen>() || Player::TopScreen<GamePlayScreen>())) {
        for (const char* frame : kHudButtons) {
            hudButtons_.push_back(PlaceOf("hud/" + std::string(frame), tessaly::kLayoutCentre));
        }
    }
    if (!hudButtons_.empty() && Roll(3) == 0) {
        // The day's card, while it is due, draws the eye.
        return hudButtons_[!ledger_->CardPlayedToday() && Roll(2) == 0 ? kScratchButton : Roll(hudButtons_.size())];
    }
    return kPopUpButtons[Roll(kPopUpButtons.size())];
}

void RandomPlayer::Act() {
    // On the scratch card, most moves scratch, so that the day's card is played, now and then offline.
    if (const auto* card = Player::TopScreen<ScratchCard>(); card && Roll(3) > 0) {
        if (Roll(8) == 0) GoOffline();
        if (card->GetState() == ScratchCard::CardState::ScratchingTiles)
            return ScratchTile(player_, Roll(ScratchCard::kTiles));
        if (card->GetState() == ScratchCard::CardState::InvitingToJackpot ||
            card->GetState() == ScratchCard::CardState::ScratchingJackpot) {
            return StrokeJackpotPanel(player_);
        }
    }
    // What offers a Facebook sign-in is often taken up, whatever the machine still holds behind it, and free spins
    // under way are a time to look for one, for a guest most of all; a pick game's Share among them is taken up more
    // often. A guest's level-up shares, and so offers one too.
    const vodezeri::PopUpId front = vodezeri::FrontPopUpId();
    const bool freeSpins = Player::TopScreen<GamePlayScreen>() && Machine().IsFreeSpinMode();
    const bool guest = !vodezeri::GameUtil::GetInstance().IsFBLogin();
    if ((front == vodezeri::PopUpId::FBLogin && Roll(3) == 0) ||
        (front == vodezeri::PopUpId::SwashbucklingResult && Roll(FreeSpinsUnderWay() ? 2 : 8) == 0) ||
        (front == vodezeri::PopUpId::LevelUnlocked && guest && Roll(3) == 0) ||
        (freeSpins && Roll(guest ? 3 : 12) == 0)) {
        return SignInWithFacebook();
    }
    const int roll = Roll(200);
    const bool idleMachine = Player::TopScreen<GamePlayScreen>() && Machine().GetState() == MachineState::Idle;
    if (idleMachine && Roll(3) > 0) {  // most of the time goes to spins, and free spins come often
        LandNextSpinOn(Roll(4) == 0 ? kFreeSpinsGrid : kGrids[Roll(kGrids.size())]);
        TapMachineButton(player_, "Spin Button");
    } else if (roll < 90) {
        player_.Tap(Roll(3) == 0 ? AnyPoint() : HotSpot());
    } else if (roll < 110) {
        player_.Drag(AnyPoint(), AnyPoint(), 2 + Roll(20));
    } else if (roll < 124) {  // a hold: long presses start auto spin and scratch the card
        const Point point = Roll(2) == 0 ? AnyPoint() : HotSpot();
        player_.Press(point);
        player_.Step(20 + Roll(120));
        player_.Release(point);
    } else if (roll < 136) {
        Back();
    } else if (roll < 142) {
        player_.GoToBackground();
        player_.Step(1 + Roll(30));
        player_.ReturnToForeground(kAway[Roll(kAway.size())]);
    } else if (roll < 144) {
        player_.LoseContext();
    } else if (roll < 146) {
        GoOffline();
    } else if (roll < 150) {
        FailNextRequests();
    } else if (roll < 153) {
        SignInWithFacebook();
    } else {
        player_.Step(1 + Roll(90));
    }
}

void RandomPlayer::Back() {
    ledger_->BeforeBack();
    player_.PressBack();
}

void RandomPlayer::GoOffline() {
    if (!IsOnline()) return;
    player_.SetOnline(false);
    ++tally_.tripsOffline;
    onlineAgainAt_ = player_.FrameCount() + kFramesOffline[Roll(kFramesOffline.size())];
}

void RandomPlayer::FailNextRequests() {
    holdFrames_ = 1 + Roll(kLongestHoldFrames);
    player_.Network().FailNext(kFaults[Roll(kFaults.size())], {}, 1 + Roll(kMostFailedRequests));
}

// From the place that offers it now: the Facebook prompt, a pick game's or a level-up's Share, or else the options'
// FACEBOOK button.
// One sign-in in four has no profile to find, and fails.
void RandomPlayer::SignInWithFacebook() {
    const bool fails = Roll(4) == 0;
    if (fails) {
        player_.Java().Activity().UseFacebookProfile({});
    } else {
        player_.Java().GiveFacebookProfile();
    }
    const vodezeri::PopUpId front = vodezeri::FrontPopUpId();
    if (front == vodezeri::PopUpId::SwashbucklingResult) {
        TapResultShare(player_);
        player_.Step(2);
    } else if (front == vodezeri::PopUpId::LevelUnlocked) {
        player_.Tap(kLevelUpCollect);
        player_.Step(2);
    } else if (front == vodezeri::PopUpId::None && !Player::IsChangingScreen() &&
               (Player::TopScreen<LobbyScreen>() || Player::TopScreen<WorldSelectionScreen>() ||
                Player::TopScreen<GamePlayScreen>() || Player::TopScreen<vodezeri::World1MiniGame>())) {
        TapHud(player_, "settings_button");
        for (int frame = 0; frame < 60 && !Player::TopScreen<vodezeri::OptionScreen>(); ++frame) player_.Step();
        if (!Player::TopScreen<vodezeri::OptionScreen>()) return;
        NoteSignIn("the options", fails);
        player_.Tap(place::kFacebookButton);
        return;
    }
    if (vodezeri::FrontPopUpId() == vodezeri::PopUpId::FBLogin) {
        NoteSignIn("the Facebook prompt", fails);
        player_.Tap(PlaceOf("coinsPop/login"));
    }
}

void RandomPlayer::NoteSignIn(const char* by, bool fails) {
    ++(fails ? tally_.failingSignIns : tally_.facebookSignIns);
    std::printf("at launch %d, frame %d, a sign-in %s by %s%s, showing %s\n", launch_ + 1, Frame(),
                fails ? "that fails" : "with a profile", by, FreeSpinsUnderWay() ? " during free spins" : "",
                WhatShows().c_str());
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

// A fault fails the run, or with PAWFALL_MONKEY_GO_ON set, is only told, so that one run can show many.
void RandomPlayer::Report(const std::string& fault, const std::function<std::string()>& state) {
    if (fault.empty()) return;
    if (std::getenv("PAWFALL_MONKEY_GO_ON")) {
        std::printf("FAULT: %s%s\n", fault.c_str(), state().c_str());
    } else {
        ADD_FAILURE() << fault << state();
    }
}

void RandomPlayer::CheckBooks() {
    constexpr int kLongestSpinFrames = 600;
    // As a person watches the reels stop before counting.
    for (int frame = 0; frame < kLongestSpinFrames && Player::TopScreen<GamePlayScreen>() &&
                        Machine().GetState() != MachineState::Idle && !Machine().IsAutoSpin();
         ++frame) {
        player_.Step();
    }
    player_.RunUntilQuiet();
    player_.Step(2);  // for what the last reply brings to be shown

    // The requests behind a held one are not read yet, and the device may already have counted what they carry.
    if (!CoinLedger::IsSettled() || player_.Network().HeldCount() > 0) return;
    const auto state = [this] { return ", at " + Where() + ", " + ledger_->Summary() + ", showing " + WhatShows(); };
    const std::string books = ledger_->Check(IsOnline());
    Report(books, state);
    if (IsOnline() && !ledger_->ServerInDoubt()) {
        ++tally_.serverChecks;
        Report(CoinLedger::CompareWithServer(player_.RecordOnServer()), state);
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
            Back();
        }
    } else if (popUp != vodezeri::PopUpId::None) {
        Back();
    } else if (auto* game = Player::TopScreen<vodezeri::PickGame>()) {
        if (game->TakesPicks()) player_.Tap(game->PickAt(Roll(vodezeri::kPicks)).GetTouchCentre());
    } else if (Player::TopScreen<vodezeri::DoubleOrNothingScreen>()) {
        player_.Tap(Roll(2) == 0 ? PlaceOfCashOut() : PlaceOfCardGameClose());
    } else if (!lobbyOrWorlds && !Player::TopScreen<GamePlayScreen>()) {
        Back();
    } else {
        return false;
    }
    return true;
}

bool RandomPlayer::EndAutoSpin() {
    if (!Player::TopScreen<GamePlayScreen>() || !Machine().IsAutoSpin()) return false;
    TapMachineButton(player_, "Spin Button");
    return true;
}

// The world of the machine on screen: 1, 2 or 3, as the last figure of its id says.
int WorldOfMachine() {
    return vodezeri::GameUtil::GetInstance().GetMachineID().back() - '0';
}

// From wherever the player is, to a machine whose spin button then starts a spin. One move at a time, so that whatever
// comes up on the way is met by the next. A tap can also turn on an auto spin that a long press armed, so the spin is
// the tap's only once auto spin is off again.
void RandomPlayer::ReachSpin(int world, std::string_view grid) {
    std::optional<int> spinsAtTap;
    player_.RunUntil("a machine that spins", [&] {
        if (spinsAtTap && ledger_->Spins() > *spinsAtTap) return !EndAutoSpin();
        if (Player::IsChangingScreen()) return false;
        if (AnswerWhatBlocks()) {
            spinsAtTap.reset();
        } else if (Player::TopScreen<LobbyScreen>()) {
            player_.Tap(PlaceOf(Roll(2) == 0 ? "lobby/zel" : "lobby/dorv"));
        } else if (Player::TopScreen<WorldSelectionScreen>()) {
            player_.Tap(PlaceOfMachine(kMachines[world > 0 ? world - 1 : Roll(3)]));
        } else if (world > 0 && WorldOfMachine() != world) {
            Back();
        } else if (EndAutoSpin()) {
            spinsAtTap.reset();
        } else if (Machine().GetState() == MachineState::Idle) {
            if (!grid.empty()) LandNextSpinOn(grid);
            spinsAtTap = ledger_->Spins();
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

// Whether the HUD counts down to the day's card, as it does until the card is due again.
bool CardComesLater() {
    const vodezeri::GameUtil& run = vodezeri::GameUtil::GetInstance();
    return run.dailyBonusDataReceived && run.getTimeRemainingForDailyBonus() > 0;
}

// Whether a machine is on screen, idle, with nothing in front of it.
bool MachineWaits() {
    return Player::TopScreen<GamePlayScreen>() && vodezeri::FrontPopUpId() == vodezeri::PopUpId::None &&
           Machine().GetState() == MachineState::Idle;
}

// A spin, when the machine waits for one; first, the end of auto spin.
bool RandomPlayer::SpinOn(std::string_view grid) {
    if (!MachineWaits()) return false;
    if (EndAutoSpin()) return true;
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
            // The HUD offers the card only once it is due again, as a person who played it today waits a day. A card
            // left with a tile or two scratched is spent as well, so the HUD's countdown has the last word.
            ReachSpin();
            if (ledger_->CardPlayedToday() || CardComesLater()) {
                player_.GoToBackground();
                player_.Step();
                player_.ReturnToForeground(std::chrono::seconds(Dues::kDay + 1));
                ReachSpin();
            }
            return ReachScreen<vodezeri::MiniGame_ScratchGame>([this] {
                if (!MachineWaits()) return false;
                if (!EndAutoSpin()) TapHud(player_, "scratch_button");
                return true;
            });
    }
}

std::optional<Detour> RandomPlayer::NextDetour() const {
    for (std::size_t i = 0; i < kDetourGames.size(); ++i) {
        if (!tally_.reached.contains(kDetourGames[i]->name())) return static_cast<Detour>(i);
    }
    return std::nullopt;
}

// Until the spin's coins are all paid and auto spin has ended, answering what it opened.
void RandomPlayer::Settle() {
    constexpr int kFramesBetweenMoves = 30;
    int frames = 0;
    player_.RunUntil("a settled machine", [&] {
        if (CoinLedger::IsSettled()) return true;
        if (++frames % kFramesBetweenMoves != 0 || Player::IsChangingScreen()) return false;
        if (!AnswerWhatBlocks()) EndAutoSpin();
        return false;
    });
}

bool RandomPlayer::Shows(Moment moment) const {
    const bool machine = Player::TopScreen<GamePlayScreen>() != nullptr;
    switch (moment) {
        case Moment::Any: return true;
        case Moment::PopUp: return vodezeri::FrontPopUpId() != vodezeri::PopUpId::None;
        case Moment::SpinTurning: return machine && Machine().GetState() == MachineState::Spinning;
        case Moment::FreeSpins: return machine && Machine().IsFreeSpinMode();
        case Moment::PickGame: return Player::TopScreen<vodezeri::PickGame>() != nullptr;
        case Moment::CardGame: return Player::TopScreen<vodezeri::DoubleOrNothingScreen>() != nullptr;
        case Moment::ScratchCard: return Player::TopScreen<vodezeri::MiniGame_ScratchGame>() != nullptr;
        case Moment::Offline: return !IsOnline();
    }
    return true;
}

void RandomPlayer::NoteWhatShows() {
    if (const auto* screen = tessaly::TSYScreenManager::GetInstance().GetTopScreen()) {
        tally_.reached.insert(typeid(*screen).name());
    }
    if (vodezeri::FrontPopUpId() != vodezeri::PopUpId::None) {
        tally_.reached.insert("popup " + std::to_string(static_cast<int>(vodezeri::FrontPopUpId())));
    }
    if (Player::TopScreen<GamePlayScreen>()) tally_.reached.insert(vodezeri::GameUtil::GetInstance().GetMachineID());
}

std::string RandomPlayer::Reached() const {
    std::string text;
    for (const std::string& place : tally_.reached) text += place + "; ";
    return text;
}

std::string RandomPlayer::Carried() {
    Json::Value carried;
    carried["books"] = ledger_->Save();
    carried["frames"] = Frame();
    carried["detourFrames"] = tally_.detourFrames;
    carried["tripsOffline"] = tally_.tripsOffline;
    carried["serverChecks"] = tally_.serverChecks;
    carried["closes"] = tally_.closes;
    carried["ends"] = tally_.ends;
    carried["facebookSignIns"] = tally_.facebookSignIns;
    carried["failingSignIns"] = tally_.failingSignIns;
    for (const std::string& place : tally_.reached) carried["reached"].append(place);
    return carried.toStyledString();
}

void RandomPlayer::TakeOver(const std::string& text) {
    const auto carried = server::ParseJson(text);
    if (!carried) throw std::runtime_error("the last launch left nothing to go on with");
    ledger_->Load(player_.Network(), (*carried)["books"].asString());
    tally_.frames = (*carried)["frames"].asInt();
    tally_.detourFrames = (*carried)["detourFrames"].asInt();
    tally_.tripsOffline = (*carried)["tripsOffline"].asInt();
    tally_.serverChecks = (*carried)["serverChecks"].asInt();
    tally_.closes = (*carried)["closes"].asInt();
    tally_.ends = (*carried)["ends"].asInt();
    tally_.facebookSignIns = (*carried)["facebookSignIns"].asInt();
    tally_.failingSignIns = (*carried)["failingSignIns"].asInt();
    for (const Json::Value& place : (*carried)["reached"]) tally_.reached.insert(place.asString());
}

// The first launch signs in as a returning guest and opens a machine; a later one starts wherever the game takes it,
// after a while away, with the Facebook session or without it.
void RandomPlayer::StartLaunch(int launch) {
    launch_ = launch;
    random_.seed(SeedFromEnvironment() * 7919U + static_cast<std::uint32_t>(launch));
    ledger_.emplace(Dues(player_.Content().ContentFolder()));
    if (launch == 0) {
        Open({}, kMachines[SeedFromEnvironment() % kMachines.size()]);
        ledger_->Begin(player_.Network(), player_.RecordOnServer());
    } else {
        TakeOver(support::Recall(kCarried));
        if (Roll(2) == 0) player_.Java().GiveFacebookProfile();
        player_.Clock().Advance(kAway[Roll(kAway.size())]);
        player_.Launch();
    }
    player_.WatchFrames({}, [this] {
        ledger_->AfterFrame(Frame());
        WatchNetwork();
        NoteWhatShows();
    });
}

// As the window closes it, or as a phone's system ends it in the background, without a word.
void RandomPlayer::EndProcess() {
    const bool close = Roll(2) == 0;
    std::printf("launch %d ends, %s, at frame %d, showing %s\n", launch_ + 1, close ? "closed" : "in the background",
                Frame(), WhatShows().c_str());
    if (close) {
        ++tally_.closes;
        player_.Close();
    } else {
        ++tally_.ends;
        player_.GoToBackground();
    }
    support::Remember(kCarried, Carried());
    support::AskForAnotherLaunch();
}

// At the end the network is whole, so that the next report of the totals brings the server level with the device.
void RandomPlayer::Finish() {
    EndNetworkTrouble();
    ReachSpin();
    Settle();
    CheckBooks();
    EXPECT_FALSE(ledger_->ServerInDoubt()) << "no report of the totals was confirmed after the last failed request";
    for (const std::type_info* game : kDetourGames) {
        EXPECT_TRUE(tally_.reached.contains(game->name())) << "the run never opened " << game->name();
    }
    std::printf(
        "seed %u: %d frames over %d launches, %d of them random; %s\n%d closes, %d ends in the background, %d Facebook "
        "sign-ins and %d that failed, %d trips offline, %d failed requests, %d checks of the server\nreached: %s\n",
        SeedFromEnvironment(), Frame(), launch_ + 1, Frame() - tally_.detourFrames, ledger_->Summary().c_str(),
        tally_.closes, tally_.ends, tally_.facebookSignIns, tally_.failingSignIns, tally_.tripsOffline,
        ledger_->FailedRequests(), tally_.serverChecks, Reached().c_str());
}

void RandomPlayer::PlayLaunch(int launch) {
    StartLaunch(launch);
    const int frames = FramesFromEnvironment();
    // A short run ends its process a few times too.
    const int launchEnd =
        player_.FrameCount() + kShortestLaunch + Roll(std::clamp(frames / 2, kShortestLaunch, kLaunchSpread));
    const auto moment = static_cast<Moment>(Roll(kMoments));
    int stretchEnd = player_.FrameCount() + kStretchFrames;
    while (!HasFailure()) {
        if (Frame() >= frames && !NextDetour()) return Finish();
        const int pastEnd = player_.FrameCount() - launchEnd;
        if (pastEnd >= 0 && (Shows(moment) || pastEnd >= kLongestWaitForMoment)) return EndProcess();
        Act();
        if (Roll(3) == 0) CheckBooks();
        if (player_.FrameCount() >= stretchEnd) {
            if (const auto detour = NextDetour()) {
                const int before = player_.FrameCount();
                EndNetworkTrouble();  // a person set on a game first makes sure of the network
                ReachSpin();
                TakeDetour(*detour);
                tally_.detourFrames += player_.FrameCount() - before;
            }
            stretchEnd = player_.FrameCount() + kStretchFrames;
        }
    }
}

TEST_F(RandomPlayer, LosesNoCoinAndNeverGetsStuck) {
    RunLaunchesWhileAsked([this](int launch) {
        SCOPED_TRACE("PAWFALL_MONKEY_SEED=" + std::to_string(SeedFromEnvironment()));
        try {
            PlayLaunch(launch);
        } catch (const std::exception& error) {
            FAIL() << error.what() << " at " << Where() << ", showing " << WhatShows();
        }
    });
}

}  // namespace
}  // namespace quorvel
