/*
 * Plays out the change of week: scores are recorded, the clock moves on, and the next launch
 * greets the player with last week's result. OpenLastWeeksResult does this for the tests that need
 * a result page, and they then collect or dismiss it and compare the player's coins with the
 * server's. Tests with two launches carry the expected balance across with Remember and Recall, to
 * show that a reward is paid once. The rest cover the countdown and opening the tally from the
 * lobby.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "popups/PopUp.h"
#include "screens/LobbyScreen.h"
#include "screens/overlays/FTLScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/OverlaySteps.h"
#include "tests/support/Launches.h"

namespace vodezeri {
namespace {

using namespace support;

constexpr std::chrono::hours kWeek{24 * 7};

// What the guest scored for each team last week, and what all the others did.
struct LastWeek {
    // Also becomes the test's name in the parameterized cases, so there it has to consist of
    // letters and digits.
    const char* name;
    Coins ownZel;
    Coins ownDorv;
    Coins othersZel;
    Coins othersDorv;
    std::string_view winners;
    // Whether the guest may collect the reward, which takes more than a win by a team the guest
    // scored for.
    bool paid;
};

void PrintTo(const LastWeek& week, std::ostream* out) {
    *out << week.name;
}

// Plays last week, then opens the game in the new one, at the result page.
FTLScreen& OpenLastWeeksResult(Player& player, const LastWeek& week) {
    // The order matters: both records are written while the old week still runs, then the clock
    // passes its end, and then the launch finds a finished week. The returned reference is good
    // for as long as the overlay stays open.
    player.PrepareRecord({{"zelScore", week.ownZel}, {"dorvScore", week.ownDorv}});
    player.Server().Update("another-player", {{"zelScore", week.othersZel}, {"dorvScore", week.othersDorv}});
    player.Clock().Advance(kWeek);
    player.Launch();
    FTLScreen& tally = GreetUntilOverlay<FTLScreen>(player);
    // The overlay can be on top before its result is ready, so callers get it once the result page
    // shows.
    player.RunUntil("last week's result", [&] { return tally.IsShowingResultPage(); });
    return tally;
}

Coins Reward() {
    return GameData::GetInstance().GetTournamentReward();
}

TEST(WeeklyTally, PaysLastWeeksWinnerOnceAndTheServerAgrees) {
    RunLaunches({[] {
                     Player player;
                     FTLScreen& tally = OpenLastWeeksResult(player, {"", 5000, 0, 0, 0, kZel, true});
                     EXPECT_EQ(tally.WinningTeam(), kZel);
                     EXPECT_TRUE(tally.CanCollect());
                     player.Screenshot("weekly-tally-result");
                     // Taken before the tap, because the coins are added at once: the check after
                     // it runs without another wait.
                     const Coins before = player.Coins();

                     player.Tap(place::kTallyResultButton);
                     EXPECT_EQ(player.Coins(), before + Reward());
                     RunUntilTallyCounted(player);
                     player.Screenshot("weekly-tally");
                     player.Tap(place::kTallyClose);
                     player.RunUntilScreen<LobbyScreen>();
                     EXPECT_EQ(player.CoinsOnServer(), before + Reward());
                     // Stored as text, which is why the next launch compares strings.
                     Remember("balance", std::to_string(player.Coins()));
                     ChooseTeam(player, "zel");
                     player.Close();
                 },
                 [] {
                     Player player;
                     player.Launch();
                     FTLScreen& tally = GreetUntilOverlay<FTLScreen>(player);
                     // The wait comes first: checked any earlier, a missing result page could just
                     // mean that the tally was not ready.
                     RunUntilTallyCounted(player);
                     EXPECT_FALSE(tally.IsShowingResultPage());
                     EXPECT_EQ(std::to_string(player.CoinsOnServer()), Recall("balance"));
                     player.PressBack();
                     player.RunUntilScreen<LobbyScreen>();
                     player.Close();
                 }});
}

// The collect's saves are on their way, this one held by the network, when the process ends.
class CollectJustBeforeTheProcessEnds : public testing::TestWithParam<const char*> {};

TEST_P(CollectJustBeforeTheProcessEnds, PaysTheRewardOnceAndDoesNotOfferItAgain) {
    const std::string held = GetParam();
    RunLaunches({[&] {
                     Player player;
                     OpenLastWeeksResult(player, {"", 5000, 0, 0, 0, kZel, true});
                     // Worked out ahead of the tap, as it is this launch's last act and nothing
                     // can be noted after it.
                     Remember("balance", std::to_string(player.Coins() + Reward()));
                     // The fault has to be armed before the tap that sends the save. The launch
                     // then ends without Close, with that save still held.
                     player.Network().FailNext(TestNetwork::Fault::Hold, held);
                     player.Tap(place::kTallyResultButton);
                 },
                 [] {
                     Player player;
                     player.Launch();
                     const FTLScreen& tally = GreetUntilOverlay<FTLScreen>(player);
                     // Without the tournament data the absence of a result page would prove
                     // nothing.
                     player.RunUntil("the tally's data", [&] { return tally.HasGotTournamentData(); });
                     EXPECT_FALSE(tally.IsShowingResultPage());
                     // Back on a result page would collect the reward again.
                     DismissGreetings(player);
                     // Both the flag and the balances matter: a flag still set would offer the
                     // reward again, while a lost coin save would leave the server short.
                     EXPECT_FALSE(UserData::GetInstance().GetNewTournamentStarted());
                     EXPECT_EQ(std::to_string(player.Coins()), Recall("balance"));
                     EXPECT_EQ(std::to_string(player.CoinsOnServer()), Recall("balance"));
                 }});
}

// Test names can't contain a dot, so the first five characters, "User.", are dropped:
// "User.addCoin" gives "addCoin".
INSTANTIATE_TEST_SUITE_P(Saves, CollectJustBeforeTheProcessEnds,
                         testing::Values("User.resetWeeklyUserResults", "User.addCoin"),
                         [](const auto& test) { return std::string(test.param).substr(5); });

class LastWeeksResult : public testing::TestWithParam<LastWeek> {};

TEST_P(LastWeeksResult, GoesToTheTeamWithMoreAndPaysOnlyItsPlayers) {
    const LastWeek& week = GetParam();
    Player player;
    FTLScreen& tally = OpenLastWeeksResult(player, week);
    EXPECT_EQ(tally.WinningTeam(), week.winners);
    EXPECT_EQ(tally.CanCollect(), week.paid);
    if (!week.paid) player.Screenshot("weekly-tally-result-ok");
    const Coins before = player.Coins();

    // Back settles the result like its button.
    player.PressBack();
    player.Step();
    EXPECT_FALSE(tally.IsShowingResultPage());
    // The server has to agree in the unpaid cases too, where settling the result must leave the
    // balance as it was.
    EXPECT_EQ(player.CoinsOnServer(), before + (week.paid ? Reward() : 0));
    // The first Back settled the result and left the tally open, so a second one is needed to
    // reach the lobby.
    player.PressBack();
    player.RunUntilScreen<LobbyScreen>();
    ChooseTeam(player, "dorv");
}

// Team totals add the guest's score to the others'. The tie is 100 to 100. In the second case Zel
// wins 1000 to 300, but the guest has nothing for Zel. In the third Zel wins 1010 to 20, and the
// guest, with 10 for Zel and 20 for Dorv, is still unpaid.
INSTANTIATE_TEST_SUITE_P(Cases, LastWeeksResult,
                         testing::Values(LastWeek{"ATieGoesToDorv", 100, 100, 0, 0, kDorv, true},
                                         LastWeek{"NoOwnScoreForTheWinners", 0, 300, 1000, 0, kZel, false},
                                         LastWeek{"MoreForTheLosers", 10, 20, 1000, 0, kZel, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The default start is a Wednesday noon, four and a half days before the week ends on Monday at midnight.
TEST(WeeklyTally, CountsDownToTheEndOfTheWeekAndStopsAtZero) {
    Player player;
    player.Launch();
    FTLScreen& tally = GreetUntilOverlay<FTLScreen>(player);
    player.Screenshot("weekly-tally-waiting");
    RunUntilTallyCounted(player);
    // A reference, so after the later Step the same name reads the updated digits.
    const auto& digits = tally.Digits();
    EXPECT_EQ(digits[0] + digits[1], "04");
    // Four days and twelve hours remain at the start; once some seconds have passed, that is 4
    // days, 11 hours and a part, hence "11".
    EXPECT_EQ(digits[2] + digits[3], "11");

    // Five days exceed the four and a half left, so the week's end lies about half a day back and
    // the display has to stay at zero.
    player.Clock().Advance(std::chrono::hours(24 * 5));
    player.Step();
    // The digits are strings, and the empty string as start value makes accumulate join them into
    // one text.
    EXPECT_EQ(std::accumulate(digits.begin(), digits.end(), std::string()), "00000000");
    player.Tap(place::kTallyClose);
    player.RunUntilScreen<LobbyScreen>();
}

TEST(WeeklyTally, OpensFromTheHudsLeadBarOnlyOnline) {
    Player player;
    EnterLobby(player);
    TapHud(player, "barbg");
    player.RunUntilScreen<FTLScreen>();
    RunUntilTallyCounted(player);
    player.Tap(place::kTallyClose);
    player.RunUntilScreen<LobbyScreen>();

    // The same tap opened the tally while online, so the connection is the one thing that differs
    // here.
    player.SetOnline(false);
    TapHud(player, "barbg");
    RunUntilPopUp(player, PopUpId::ConnectionLost);
    EXPECT_TRUE(Player::TopScreen<LobbyScreen>());
}

}  // namespace
}  // namespace vodezeri
