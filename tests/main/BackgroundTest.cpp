// On a phone the system ends a game in the background without a word. What the screens hold for the player as the game
// goes there is safe by then, on the device and on the server, and paid once however the game comes back: closed,
// killed, offline, soon in the same process, or after two hours, when it restarts.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "DataManagers/record/Attributes.h"
#include "bonusgames/doubleornothing/DoubleOrNothingScreen.h"
#include "engine/core/Clock.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/PopUp.h"
#include "screens/GamePlayScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/overlays/FTLScreen.h"
#include "server/PlayerStore.h"
#include "server/Week.h"
#include "tests/bonusgames/PickGameTest.h"
#include "tests/player/steps/DoubleOrNothingSteps.h"
#include "tests/player/steps/OverlaySteps.h"
#include "tests/player/steps/ScratchCardSteps.h"
#include "tests/support/Launches.h"

namespace quorvel {
namespace {

using namespace vodezeri;
using namespace std::chrono_literals;

// The content's values of the four sevens, and a deal whose second and fourth are easy to complete.
constexpr Coins kSevens[] = {1000, 2000, 3500, 6000};
constexpr std::int64_t kScratchSeed = 7;
constexpr Coins kLoginBonus = 2'500;
constexpr Coins kTournamentReward = 10'000;  // the content's

class Holding;

// What the screens hold as the game goes to the background: how to get there, how the player then collects it in
// the foreground, and what it is worth beside the start; and, for what a later start could offer again, that it will
// not.
struct Holder {
    const char* name;
    std::function<void(Holding& test)> reach;
    std::function<void(Holding& test)> collect;
    Coins gain;
    std::function<void(Holding& test)> expectSettled = [](Holding&) {};
};

void PrintTo(const Holder& holder, std::ostream* out) {
    *out << holder.name;
}

enum class WayBack { Closed, Killed, ClosedOffline, SoonInTheSameProcess, AfterTwoHours };

// What the player sees, which a short trip to the background changes in nothing.
struct Shown {
    std::string screen;
    PopUpId popUp;
    Coins coins;

    bool operator==(const Shown&) const = default;
};

class Holding : public PickGameTest {
public:
    using MachineTest::hasEveryAchievement_;
    using MachineTest::kBet;
    using MachineTest::kBigWin;
    using MachineTest::kLevelEnd;
    using MachineTest::kLevelReward;
    using MachineTest::kPerLine;
    using MachineTest::kWin;
    using MachineTest::Open;
    using MachineTest::player_;
    using MachineTest::start_;
    using MachineTest::xp_;
    using PickGameTest::OpenPickGame;

    void EnterLobbyWithStart() {
        player_.PrepareRecord({{"coins", start_}});
        EnterLobby(player_);
    }
    // A launch after the one that held the winnings.
    void StartAgain(Coins gain) {
        EnterLobby(player_);
        ExpectGain(gain);
    }
    Shown WhatShows() const {
        const tessaly::TSYGameScreen* top = tessaly::TSYScreenManager::GetInstance().GetTopScreen();
        return {top ? typeid(*top).name() : "", FrontPopUpId(), player_.Coins()};
    }
    // As the device keeps them for the next start, which sends them to the server.
    static Coins CoinsKeptOnDevice() {
        const std::string key = UserData::GetInstance().GetUserID() + '_' + attribute::kCoins.offlineSuffix;
        return std::stoll(tessaly::MiscAdapter::GetInstance().GetString(key, "-1"));
    }
};

class HeldWinnings : public Holding, public testing::WithParamInterface<std::tuple<Holder, WayBack>> {};

const Holder kBigWinPopUp{"ABigWinPopUp",
                          [](Holding& test) {
                              test.Open({kBigWinGrid});
                              Spin(test.player_, kBigWinGrid);
                              RunUntilPopUp(test.player_, PopUpId::WinAnimation);
                          },
                          [](Holding& test) {
                              test.player_.PressBack();
                              RunUntilMachineIdle(test.player_);
                          },
                          -Holding::kBet + Holding::kBigWin};

const Holder kCardPotDoubled{"ACardGamePotDoubled",
                             [](Holding& test) {
                                 test.Open({kBigWinGrid});
                                 Spin(test.player_, kBigWinGrid);
                                 StakeBigWin(test.player_);
                                 ASSERT_EQ(GuessCard(test.player_, DoNGuess::ZelPicture, CardType::Clubs),
                                           DoNResult::ColourRight);
                             },
                             [](Holding& test) {
                                 CashOut(test.player_);
                                 RunUntilMachineIdle(test.player_);
                             },
                             -Holding::kBet + 2 * Holding::kBigWin};

// The first free spin has won, doubled on its lines; the second will lose.
const Holder kFreeSpinsUnderWay{"FreeSpinsThatHaveWon",
                                [](Holding& test) {
                                    test.Open({kFreeSpinsGrid, kWinningGrid, kLosingGrid});
                                    Spin(test.player_, kFreeSpinsGrid);
                                    LandNextSpinOn(kWinningGrid);
                                    test.player_.PressBack();  // begins them
                                    FinishSpin(test.player_, kWinningGrid);
                                    LandNextSpinOn(kLosingGrid);
                                },
                                [](Holding& test) {
                                    FinishSpin(test.player_, kLosingGrid);
                                    RunUntilPopUp(test.player_, PopUpId::WinAnimation);
                                    test.player_.PressBack();
                                    RunUntilMachineIdle(test.player_);
                                },
                                -Holding::kBet + 4 * Holding::kWin};

const Holder kSpinStillTurning{"AWinningSpinStillTurning",
                               [](Holding& test) {
                                   test.Open({kWinningGrid});
                                   StartSpin(test.player_, kWinningGrid);
                                   ASSERT_EQ(Machine().GetState(), MachineState::Spinning);
                               },
                               [](Holding& test) {
                                   FinishSpin(test.player_, kWinningGrid);
                                   RunUntilMachineIdle(test.player_);
                               },
                               -Holding::kBet + Holding::kWin};

// Its experience reaches a level, whose reward the next start would not pay.
const Holder kSpinIntoALevel{"ASpinStillTurningIntoALevel",
                             [](Holding& test) {
                                 test.xp_ = Holding::kLevelEnd - 5;
                                 test.Open({kWinningGrid});
                                 StartSpin(test.player_, kWinningGrid);
                                 ASSERT_EQ(Machine().GetState(), MachineState::Spinning);
                             },
                             [](Holding& test) {
                                 FinishSpin(test.player_, kWinningGrid);
                                 RunUntilPopUp(test.player_, PopUpId::LevelUnlocked);
                                 test.player_.PressBack();
                                 RunUntilMachineIdle(test.player_);
                             },
                             -Holding::kBet + Holding::kWin + Holding::kLevelReward};

const Holder kPickResultShown{"APickGameResultShown",
                              [](Holding& test) {
                                  test.OpenPickGame("zel_slots_1", {kTens, kTwenties, kThirties});
                                  TapTutorialReady(test.player_);
                                  for (const int pick : {0, 4, 2}) MakePick(test.player_, pick);
                                  ASSERT_EQ(FrontPopUpId(), PopUpId::SwashbucklingResult);
                              },
                              [](Holding& test) {
                                  TapResultContinue(test.player_);
                                  test.player_.RunUntilScreen<GamePlayScreen>();
                              },
                              -Holding::kBet + 60 * Holding::kPerLine};

// One pick has won, and the next round's are all empty.
const Holder kPickGameHalfPlayed{"APickGameHalfPlayed",
                                 [](Holding& test) {
                                     test.OpenPickGame("zel_slots_1", {kTens, kEmpty, kEmpty});
                                     TapTutorialReady(test.player_);
                                     MakePick(test.player_, 0);
                                     ASSERT_EQ(support::PickGame().Round(), 1);
                                 },
                                 [](Holding& test) {
                                     MakePick(test.player_, 0);
                                     TapResultContinue(test.player_);
                                     test.player_.RunUntilScreen<GamePlayScreen>();
                                 },
                                 -Holding::kBet + 10 * Holding::kPerLine};

// Four 1s in a row, which this machine counts as the achievement "a_4", and pays as a line of four.
constexpr char kFourInARow[] = "34343 11115 78787";
constexpr Coins kFourInARowPay = 30;
constexpr Coins kAchievementReward = 1'000;

const Holder kAchievementPopUp{"AnAchievementPopUp",
                               [](Holding& test) {
                                   test.hasEveryAchievement_ = false;
                                   RigMachine(test.player_, "zel_slots_1", {kFourInARow});
                                   test.player_.Content().EditMachineJson(
                                       "zel_slots_1", "SymbolDefinition.json", [](Json::Value& definition) {
                                           definition["Paytable"][1]["x4"] = std::to_string(kFourInARowPay);
                                       });
                                   test.Open({});
                                   Spin(test.player_, kFourInARow);
                                   RunUntilPopUp(test.player_, PopUpId::AchievementUnlocked);
                               },
                               [](Holding& test) {
                                   test.player_.PressBack();
                                   RunUntilMachineIdle(test.player_);
                               },
                               -Holding::kBet + kFourInARowPay* Holding::kPerLine + kAchievementReward};

// The second and the fourth seven, over the lobby; the day's card is spent.
const Holder kScratchWinShown{
    "AScratchCardWinShown",
    [](Holding& test) {
        test.EnterLobbyWithStart();
        const support::ScratchDeal deal = support::DealFor(kScratchSeed);
        support::OpenScratchCard(test.player_, kScratchSeed);
        for (const int kind : {1, 3}) {
            for (const int tile : deal.TilesOf(kind)) support::ScratchTile(test.player_, tile);
        }
        test.player_.RunUntil(
            "the win", [] { return support::Card().GetState() == support::ScratchCard::CardState::ShowingResult; });
    },
    [](Holding& test) {
        test.player_.Tap({240, 160});
        test.player_.Tap({240, 160});
        support::ScratchJackpotPanel(test.player_);
        test.player_.Tap({240, 160});
        test.player_.RunUntilScreen<LobbyScreen>();
    },
    kSevens[1] + kSevens[3]};

// Last week's winner, at the result page of a new week, which offers the reward.
const Holder kTallyRewardOffered{"TheWeeklyTallysRewardOffered",
                                 [](Holding& test) {
                                     test.player_.PrepareRecord({{"coins", test.start_}, {"zelScore", 5000}});
                                     test.player_.Clock().Advance(std::chrono::hours(24 * 7));
                                     test.player_.Launch();
                                     auto& tally = GreetUntilOverlay<FTLScreen>(test.player_);
                                     test.player_.RunUntil("last week's result",
                                                           [&] { return tally.IsShowingResultPage(); });
                                     ASSERT_TRUE(tally.CanCollect());
                                 },
                                 [](Holding& test) {
                                     test.player_.Tap(place::kTallyResultButton);
                                     RunUntilTallyCounted(test.player_);
                                     test.player_.Tap(place::kTallyClose);
                                     test.player_.RunUntilScreen<LobbyScreen>();
                                 },
                                 kTournamentReward,
                                 // The server offers the result of a week that the record has not yet left.
                                 [](Holding& test) {
                                     EXPECT_EQ(test.player_.RecordOnServer().Number(server::kTournament),
                                               server::week::Number(engine::clock::Seconds()));
                                 }};

TEST_P(HeldWinnings, ArePaidOnceOnTheDeviceAndOnTheServer) {
    const auto& [holder, way] = GetParam();
    const auto reach = [&] { holder.reach(*this); };
    const auto startAgain = [&] {
        StartAgain(holder.gain);
        holder.expectSettled(*this);
    };
    switch (way) {
        case WayBack::Closed:
            return RunLaunches({[&] {
                                    reach();
                                    player_.Close();
                                },
                                startAgain});
        case WayBack::Killed:
            return RunLaunches({[&] {
                                    reach();
                                    player_.GoToBackground();
                                },
                                startAgain});
        case WayBack::ClosedOffline:
            return RunLaunches({[&] {
                                    reach();
                                    player_.SetOnline(false);
                                    player_.Close();
                                },
                                startAgain});
        case WayBack::SoonInTheSameProcess: {
            reach();
            const Shown before = WhatShows();
            player_.GoToBackground();
            EXPECT_EQ(CoinsKeptOnDevice(), start_ + holder.gain);
            player_.ReturnToForeground(1min);
            EXPECT_EQ(WhatShows(), before);
            player_.Screenshot(std::string("back-with-") + holder.name);
            holder.collect(*this);
            ExpectGain(holder.gain);
            return holder.expectSettled(*this);
        }
        case WayBack::AfterTwoHours:
            reach();
            player_.GoToBackground();
            player_.ReturnToForeground(2h);
            player_.RunUntilScreen<LobbyScreen>();
            DismissGreetings(player_);
            ExpectGain(holder.gain);
            return holder.expectSettled(*this);
    }
}

std::string NameOf(WayBack way) {
    switch (way) {
        case WayBack::Closed: return "Closed";
        case WayBack::Killed: return "Killed";
        case WayBack::ClosedOffline: return "ClosedOffline";
        case WayBack::SoonInTheSameProcess: return "BackSoon";
        case WayBack::AfterTwoHours: return "BackAfterTwoHours";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(
    HoldersAndWaysBack, HeldWinnings,
    testing::Combine(testing::Values(kBigWinPopUp, kCardPotDoubled, kFreeSpinsUnderWay, kSpinStillTurning,
                                     kSpinIntoALevel, kPickResultShown, kPickGameHalfPlayed, kScratchWinShown,
                                     kAchievementPopUp, kTallyRewardOffered),
                     testing::Values(WayBack::Closed, WayBack::Killed, WayBack::ClosedOffline,
                                     WayBack::SoonInTheSameProcess, WayBack::AfterTwoHours)),
    [](const auto& each) { return std::get<0>(each.param).name + ("_" + NameOf(std::get<1>(each.param))); });

// The level table comes from the server, and its ids may jump: what is held for a level is what the level-up pays,
// here nothing, since the reward of level 2001 stands at no index of the table.
TEST_F(Holding, ASpinIntoALevelOfATableWhoseIdsJumpHoldsWhatItsLevelUpPays) {
    player_.Content().EditContent("tables/levels.json", [](Json::Value& levels) {
        for (Json::ArrayIndex i = 0; i < levels.size(); ++i) levels[i]["id"] = 1 + 2000 * static_cast<int>(i);
    });
    xp_ = 999;
    Open({kWinningGrid});
    StartSpin(player_, kWinningGrid);
    ASSERT_EQ(Machine().GetState(), MachineState::Spinning);
    player_.GoToBackground();
    EXPECT_EQ(CoinsKeptOnDevice(), start_ - kBet + kWin);
    player_.ReturnToForeground(1min);
    FinishSpin(player_, kWinningGrid);
    RunUntilMachineIdle(player_);
    EXPECT_EQ(UserData::GetInstance().GetLevel(), 2001);
    ExpectGain(-kBet + kWin);
}

// Back in the foreground the pot is the player's to lose again, and a later start must not pay it from the device.
TEST_F(Holding, APotGambledAwayAfterTheReturnIsNotPaidByTheNextStart) {
    RunLaunches({[&] {
                     kCardPotDoubled.reach(*this);
                     player_.GoToBackground();
                     player_.ReturnToForeground(1min);
                     ASSERT_EQ(GuessCard(player_, DoNGuess::Hearts, CardType::Clubs), DoNResult::Lost);
                     player_.Step(DoubleOrNothingScreen::kLossFrames);
                     CloseCardGame(player_);
                     RunUntilMachineIdle(player_);
                     ExpectGain(-kBet);
                 },
                 [&] { StartAgain(-kBet); }});
}

// The door game leaves the HUD live, so its options can sign in with Facebook in the middle of the game.
TEST_F(Holding, AFacebookSignInDuringTheDoorGamePaysItsPicksIntoTheLinkedAccount) {
    player_.Java().GiveFacebookProfile();
    kPickGameHalfPlayed.reach(*this);
    const std::string guest = UserData::GetInstance().GetUserID();
    OpenOptions(player_);
    player_.Tap(support::place::kFacebookButton);
    player_.RunUntilScreen<LoadingScreen>();
    player_.RunUntilScreen<LobbyScreen>();
    RunUntilPopUp(player_, PopUpId::LoginBonus);
    DismissGreetings(player_);
    EXPECT_NE(UserData::GetInstance().GetUserID(), guest);
    ExpectGain(kPickGameHalfPlayed.gain + kLoginBonus);
}

}  // namespace
}  // namespace quorvel
