// The hourly and the daily bonus across what can come between taking one and the server hearing of it: the device
// offline, server errors, the end of the process and the game's own restart after a long time away.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <string>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "engine/core/Clock.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/PopUp.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/SplashScreen.h"
#include "server/JsonText.h"
#include "server/PlayerStore.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/OverlaySteps.h"
#include "tests/player/steps/ScratchCardSteps.h"
#include "tests/support/Launches.h"

namespace vodezeri {
namespace {

using namespace support;
using namespace std::chrono_literals;
using State = ScratchCard::CardState;

constexpr Coins kWelcome = 10'000;
constexpr Coins kHourly = 1'500;
constexpr engine::Point kHourlyCollect{426, 198};
constexpr std::int64_t kSeed = 7;  // a card whose blue and red sevens pay 2,000 and 6,000
constexpr Coins kCardWin = 8'000;
constexpr Coins kLoginBonus = 2'500;

void ExpectCoins(Player& player, Coins coins) {
    EXPECT_EQ(player.Coins(), coins);
    EXPECT_EQ(player.CoinsOnServer(), coins);
}

// Taps the HUD's scratch button, which does something only while it shows.
bool OpensTheCard(Player& player) {
    player.Tap(PlaceOf("hud/scratch_button", tessaly::kLayoutCentre));
    player.Step(2);
    return Player::TopScreen<ScratchCard>() != nullptr;
}

void RunUntilCardState(Player& player, State state) {
    player.RunUntil("the scratch card's state", [state] { return Card().GetState() == state; });
}

// Scratches the blue and the red sevens, and takes the win and the empty jackpot panel back to the lobby.
void PlayWinningCard(Player& player) {
    const ScratchDeal deal = DealFor(kSeed);
    OpenScratchCard(player, kSeed);
    for (const int kind : {1, 3}) {
        for (const int tile : deal.TilesOf(kind)) ScratchTile(player, tile);
    }
    RunUntilCardState(player, State::ShowingResult);
    player.Tap({240, 160});
    player.Tap({240, 160});
    RunUntilCardState(player, State::InvitingToJackpot);
    ScratchJackpotPanel(player);
    player.Tap({240, 160});
    player.RunUntilScreen<LobbyScreen>();
}

std::int64_t DailyBonusLeftOnServer(Player& player) {
    player.RunUntilQuiet();
    const Json::Value reply = player.Server().Service().Call("User.getDailyPlunderTime",
                                                             server::JsonArray({UserData::GetInstance().GetUserID()}));
    return reply["remainingTime"].asInt64();
}

// The game restarts after two hours away, and its lobby is left in each of the two ways that fetch no weekly tally.
struct RestartCase {
    const char* name;
    bool offlineLobby;  // the lobby loads offline; else the sunset notice is answered with Back
};

void PrintTo(const RestartCase& restart, std::ostream* stream) {
    *stream << restart.name;
}

class CardAfterARestart : public testing::TestWithParam<RestartCase> {};

TEST_P(CardAfterARestart, IsOfferedOnceItsTimeIsKnown) {
    Player player;
    EnterLobby(player);
    player.GoToBackground();
    player.ReturnToForeground(2h);
    player.RunUntilScreen<SplashScreen>();
    if (GetParam().offlineLobby) {
        player.RunUntil("the lobby", [] { return GameUtil::GetInstance().screenStage == ScreenStage::Lobby; });
        player.SetOnline(false);
        player.RunUntilScreen<LobbyScreen>();
        DismissGreetings(player);
    } else {
        RunUntilPopUp(player, PopUpId::Sunset);
        player.PressBack();
        player.Step(5);
    }
    player.Screenshot(std::string("card-after-restart-") + GetParam().name);
    ASSERT_TRUE(OpensTheCard(player)) << "no card on offer";
    EXPECT_EQ(Card().GetState(), State::ScratchingTiles);
}

INSTANTIATE_TEST_SUITE_P(BonusResets, CardAfterARestart,
                         testing::Values(RestartCase{"BackOnTheSunsetNotice", false},
                                         RestartCase{"TheLobbyLoadedOffline", true}),
                         testing::PrintToStringParamName());

// A card played offline is spent whatever the process does before the server hears of it, until its day is over. A
// reset that comes too late for that day is not sent, since it would only put the next card off.
struct ReturnCase {
    const char* name;
    std::chrono::hours later;
    bool serverErrs;  // on every reset of the daily bonus
    bool cardDue;
};

void PrintTo(const ReturnCase& back, std::ostream* stream) {
    *stream << back.name;
}

class CardPlayedOffline : public testing::TestWithParam<ReturnCase> {};

TEST_P(CardPlayedOffline, IsPlayedOnceADay) {
    const auto playOffline = [] {
        Player player;
        EnterLobby(player);
        Remember("coins", std::to_string(player.Coins()));
        player.SetOnline(false);
        PlayWinningCard(player);
        EXPECT_EQ(player.Coins(), std::stoll(Recall("coins")) + kCardWin);
        player.Close();
    };
    const auto returnOnline = [] {
        const ReturnCase& back = GetParam();
        Player player;
        if (back.serverErrs) {
            player.Network().SetFaults([](const TestNetwork::Request& request) {
                return request.Mentions("User.resetDailyPlunderTime") ? TestNetwork::Fault::Status500
                                                                      : TestNetwork::Fault::None;
            });
        }
        player.Clock().Advance(back.later);
        EnterLobby(player);
        ExpectCoins(player, std::stoll(Recall("coins")) + kCardWin);
        if (back.cardDue) {
            EXPECT_EQ(DailyBonusLeftOnServer(player), 0);
            EXPECT_TRUE(OpensTheCard(player));
            return;
        }
        if (back.serverErrs) {
            EXPECT_EQ(DailyBonusLeftOnServer(player), 0);
        } else {
            EXPECT_GT(DailyBonusLeftOnServer(player), kDailyBonusSeconds - 3600);
        }
        EXPECT_GT(GameUtil::GetInstance().getTimeRemainingForDailyBonus(), kDailyBonusSeconds - 3 * 3600);
        EXPECT_FALSE(OpensTheCard(player)) << "the card is offered again";
    };
    RunLaunches({playOffline, returnOnline});
}

INSTANTIATE_TEST_SUITE_P(BonusResets, CardPlayedOffline,
                         testing::Values(ReturnCase{"TheSameDay", 2h, false, false},
                                         ReturnCase{"TheSameDayWithTheServerErring", 2h, true, false},
                                         ReturnCase{"TheNextDay", 25h, false, true}),
                         testing::PrintToStringParamName());

// The daily bonus is spent once the tiles are scratched, whether or not the server hears of it.
TEST(BonusResets, ACardLeftOfflineBeforeItsResultIsNotOfferedAgain) {
    Player player;
    EnterLobby(player);
    player.SetOnline(false);
    const ScratchDeal deal = DealFor(kSeed);
    OpenScratchCard(player, kSeed);
    for (const int kind : {1, 3}) {
        for (const int tile : deal.TilesOf(kind)) ScratchTile(player, tile);
    }
    RunUntilCardState(player, State::ShowingResult);
    player.PressBack();
    player.RunUntilScreen<LobbyScreen>();
    EXPECT_FALSE(OpensTheCard(player)) << "the card is offered again";
}

// A new account takes the guest's bonus times from the server, and the guest starts over.
TEST(BonusResets, AGuestsCardIsSpentForTheAccountThatTakesItsRecord) {
    Player player;
    EnterLobby(player);
    const Coins before = player.Coins();
    std::atomic<bool> serverErrs = true;
    player.Network().SetFaults([&serverErrs](const TestNetwork::Request& request) {
        const bool reset = request.Mentions("User.resetDailyPlunderTime");
        return serverErrs && reset ? TestNetwork::Fault::Status500 : TestNetwork::Fault::None;
    });
    PlayWinningCard(player);
    EXPECT_EQ(DailyBonusLeftOnServer(player), 0);

    serverErrs = false;
    player.Java().GiveFacebookProfile();
    OpenOptions(player);
    player.Tap(place::kFacebookButton);
    player.RunUntilScreen<LoadingScreen>();
    player.RunUntilScreen<LobbyScreen>();
    DismissGreetings(player);
    ASSERT_TRUE(GameUtil::GetInstance().IsFBLogin());
    ExpectCoins(player, before + kCardWin + kLoginBonus);
    EXPECT_GT(DailyBonusLeftOnServer(player), kDailyBonusSeconds - 3600);
    EXPECT_FALSE(OpensTheCard(player)) << "the card is offered again";
    EXPECT_EQ(tessaly::MiscAdapter::GetInstance().GetLong(player.GuestId() + "_dailyBonusTaken", 0), 0);
}

// The hourly bonus is paid once an hour whichever of its two requests goes astray: the reset, whose every try meets a
// server error until the game gives it up, or the coins, still on their way as the process ends.
struct LostRequestCase {
    const char* name;
    const char* method;
    TestNetwork::Fault fault;
    int count;
    bool closed;  // by the player, else the process is killed
};

void PrintTo(const LostRequestCase& lost, std::ostream* stream) {
    *stream << lost.name;
}

class HourlyBonus : public testing::TestWithParam<LostRequestCase> {};

TEST_P(HourlyBonus, IsNotPaidAgainWithinTheHourAfterARestart) {
    const auto collect = [] {
        const LostRequestCase& lost = GetParam();
        Player player;
        EnterLobby(player);
        player.Network().FailNext(lost.fault, lost.method, lost.count);
        Remember("collected", std::to_string(engine::clock::Seconds()));
        player.Tap(kHourlyCollect);
        player.Step(10);
        EXPECT_EQ(player.Network().Requests(lost.method).size(), lost.count);
        if (!lost.closed) return;
        player.RunUntilQuiet();
        ExpectCoins(player, kWelcome + kHourly);
        player.Close();
    };
    const auto returnWithinTheHour = [] {
        Player player;
        player.Clock().Advance(20min);
        EnterLobby(player);
        player.Tap(kHourlyCollect);
        player.RunUntilQuiet();
        ExpectCoins(player, kWelcome + kHourly);
        EXPECT_GE(player.RecordOnServer().Number(server::kLastBonusTime), std::stoll(Recall("collected")));
        player.Clock().Advance(41min);
        player.Step();
        player.Tap(kHourlyCollect);
        ExpectCoins(player, kWelcome + 2 * kHourly);
    };
    RunLaunches({collect, returnWithinTheHour});
}

// Once a later save goes through, the server is reachable again.
TEST(BonusResets, AResetThatFailedReachesTheServerWithTheNextSave) {
    Player player;
    EnterLobby(player);
    const std::int64_t collected = engine::clock::Seconds();
    player.Network().FailNext(TestNetwork::Fault::Status500, "User.resetBonusTime", 6);
    player.Tap(kHourlyCollect);
    player.RunUntilQuiet();
    EXPECT_LT(player.RecordOnServer().Number(server::kLastBonusTime), collected);

    ChooseTeam(player, "zel");
    TapHome(player);
    player.RunUntilScreen<LobbyScreen>();
    player.RunUntilQuiet();
    EXPECT_GE(player.RecordOnServer().Number(server::kLastBonusTime), collected);
    ExpectCoins(player, kWelcome + kHourly);
}

INSTANTIATE_TEST_SUITE_P(
    BonusResets, HourlyBonus,
    testing::Values(LostRequestCase{"TheResetFailing", "User.resetBonusTime", TestNetwork::Fault::Status500, 6, true},
                    LostRequestCase{"TheCoinsCutOff", "User.addCoin", TestNetwork::Fault::Hold, 1, false}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace vodezeri
