/*
 * Plays whole stretches of the game as a person would, by taps at screen positions, and checks
 * coins, levels, screens and popups on the way. The first test spans two launches to show that
 * progress and a downloaded machine are kept; the others each use one player. Coin totals are
 * built up from the constants below and compared on the device and on the server together. Many
 * steps wait for a screen or popup before the next tap, since a tap made too early would reach
 * something else.
 */
#include <gtest/gtest.h>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "popups/PopUp.h"
#include "screens/GamePlayScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/SplashScreen.h"
#include "screens/WorldSelectionScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"
#include "tests/support/Launches.h"

namespace vodezeri {
namespace {

using namespace support;
using namespace std::chrono_literals;

constexpr Coins kWelcome = 10'000;
constexpr Coins kHourly = 1'500;
constexpr Coins kLoginBonus = 2'500;
constexpr Coins kBet = 100;  // five coins on each of the 20 lines, the most that a new player may bet
// A win pays per coin on a line, and the bet puts five on each.
constexpr Coins kWin = 5 * kWinningPay;
constexpr Coins kLevelReward = 300;
constexpr engine::Point kHourlyCollect{426, 198};
constexpr engine::Point kLevelUpCollect{240, 86};
constexpr engine::Point kLevelUpShareTick{178, 138};
constexpr engine::Point kUnlockToWorlds{300, 95};  // the button reads "Lobby"
constexpr engine::Point kFacebookLogIn{240, 64};

// Each spin of the first bet earns ten points, and each level needs ten more; the second world opens at level 3.
void RigQuickLevels(Player& player) {
    // The thresholds become 0, 10, 20 and so on, so the first spin reaches level 2 and the second
    // reaches level 3, which opens the second world. The reward is set as well, so that the
    // expected totals don't depend on the real table.
    player.Content().EditContent("tables/levels.json", [](Json::Value& levels) {
        for (Json::ArrayIndex i = 0; i < levels.size(); ++i) {
            levels[i]["xpRequired"] = 10 * i;
            levels[i]["rewardCoins"] = Json::Int64{kLevelReward};
        }
    });
    player.Content().EditContent("tables/worlds.json", [](Json::Value& worlds) { worlds[1]["levelRequired"] = 3; });
    // The grids are listed in the order in which the journey spins them.
    RigMachine(player, "zel_slots_1", {kLosingGrid, kWinningGrid});
}

void ExpectCoins(Player& player, Coins coins) {
    EXPECT_EQ(player.Coins(), coins);
    EXPECT_EQ(player.CoinsOnServer(), coins);
}

TEST(Journey, ANewGuestTakesTheBonusesLevelsUpOpensTheSecondWorldAndFindsItAllAfterARestart) {
    const auto firstLaunch = [] {
        Player player;
        RigQuickLevels(player);
        player.Launch();
        RunUntilPopUp(player, PopUpId::WelcomeBonus);
        player.Screenshot("journey-welcome");
        ExpectCoins(player, kWelcome);
        DismissGreetings(player);

        // A new guest may take the hourly bonus at once, and then once an hour.
        player.Screenshot("journey-hourly-ready");
        player.Tap(kHourlyCollect);
        player.Step(20);
        player.Screenshot("journey-hourly-collected");
        ExpectCoins(player, kWelcome + kHourly);
        // The two advances try both sides of the hour: after 3,599 seconds the tap must pay
        // nothing, and 2 seconds more bring the total to 3,601, when it pays again.
        player.Clock().Advance(3599s);
        player.Step();
        player.Tap(kHourlyCollect);
        ExpectCoins(player, kWelcome + kHourly);
        player.Clock().Advance(2s);
        player.Step();
        player.Tap(kHourlyCollect);
        ExpectCoins(player, kWelcome + 2 * kHourly);

        ChooseTeam(player, "zel");
        player.Screenshot("journey-worlds-locked");
        OpenMachine(player, "zel_slots_1");
        Spin(player, kLosingGrid);
        RunUntilPopUp(player, PopUpId::LevelUnlocked);
        player.Screenshot("journey-level-up");
        EXPECT_EQ(UserData::GetInstance().GetLevel(), 2);
        player.Tap(kLevelUpShareTick);  // sharing would ask a guest to sign in first
        player.Tap(kLevelUpCollect);
        RunUntilMachineIdle(player);
        // 10,000 + 3,000 - 100 + 300 = 13,200 coins; the losing spin costs its bet, and the level
        // gives its reward.
        ExpectCoins(player, kWelcome + 2 * kHourly - kBet + kLevelReward);

        Spin(player, kWinningGrid);
        RunUntilPopUp(player, PopUpId::MultipleUnlocked);
        player.Screenshot("journey-world-unlocked");
        EXPECT_EQ(UserData::GetInstance().GetLevel(), 3);
        player.Tap(kUnlockToWorlds);
        player.RunUntilScreen<WorldSelectionScreen>();
        // Two pictures are taken, one 5 frames in, while the world is unlocking, and one 60 frames
        // later, when it is open.
        player.Step(5);
        player.Screenshot("journey-worlds-unlocking");
        player.Step(60);
        player.Screenshot("journey-worlds-unlocked");

        player.Tap(PlaceOfMachine("zel_slots_2"));
        RunUntilPopUp(player, PopUpId::MachineDownloading);
        player.Screenshot("journey-downloading");
        OpenMachine(player, "zel_slots_2");
        EXPECT_EQ(GameUtil::GetInstance().GetMachineID(), "zel_slots_2");
        // Two bets and two level rewards by now: 10,000 + 3,000 - 200 + 600 = 13,400, plus the
        // win.
        ExpectCoins(player, kWelcome + 2 * kHourly - 2 * kBet + kWin + 2 * kLevelReward);
        player.Close();
    };
    const auto secondLaunch = [] {
        Player player;
        // Rigged again before the start, so that this launch plays by the same level table as the
        // first.
        RigQuickLevels(player);
        EnterLobby(player);
        EXPECT_EQ(UserData::GetInstance().GetLevel(), 3);
        ExpectCoins(player, kWelcome + 2 * kHourly - 2 * kBet + kWin + 2 * kLevelReward);
        ChooseTeam(player, "zel");
        player.Tap(PlaceOfMachine("zel_slots_2"));
        EXPECT_NE(FrontPopUpId(), PopUpId::MachineDownloading) << "the download is kept";
        player.RunUntilScreen<GamePlayScreen>();
        EXPECT_EQ(GameUtil::GetInstance().GetMachineID(), "zel_slots_2");
    };
    RunLaunches({firstLaunch, secondLaunch});
}

// From the lobby and back: the prompt to sign in with Facebook comes on every second visit, after the sunset notice.
void ReachFacebookPrompt(Player& player) {
    // Choosing a team and going home makes one more visit to the lobby, which is what the prompt
    // counts.
    ChooseTeam(player, "zel");
    TapHome(player);
    player.RunUntilScreen<LobbyScreen>();
    RunUntilPopUp(player, PopUpId::Sunset);
    // The login prompt comes only after this notice, so it has to be closed first.
    ClosePopUp(player);
    RunUntilPopUp(player, PopUpId::FBLogin);
}

TEST(Journey, AFacebookProfileTakesOverTheGuestsProgressAndWithoutOneTheGuestPlaysOn) {
    Player player;
    EnterLobby(player);
    // Gives the guest 1,500 coins beyond the welcome, so the later totals can tell kept progress
    // from a fresh start.
    player.Tap(kHourlyCollect);
    const std::string guest = UserData::GetInstance().GetUserID();
    ReachFacebookPrompt(player);
    player.Screenshot("journey-facebook-prompt");

    // Without a profile the sign-in fails, and the guest goes on.
    player.Tap(kFacebookLogIn);
    // The prompt stands over the lobby, so the loading screen is awaited first; otherwise the wait
    // for the lobby could end before the sign-in began.
    player.RunUntilScreen<LoadingScreen>();
    player.Step(20);
    player.Screenshot("journey-facebook-logging-in");
    player.RunUntilScreen<LobbyScreen>();
    EXPECT_EQ(UserData::GetInstance().GetUserID(), guest);
    EXPECT_FALSE(GameUtil::GetInstance().IsFBLogin());
    ExpectCoins(player, kWelcome + kHourly);
    DismissGreetings(player);

    player.Java().GiveFacebookProfile();
    // Entering the lobby was the first visit and the prompt came on the second. The failed sign-in
    // led back for a third, so this round trip makes the fourth and the prompt is due again.
    ReachFacebookPrompt(player);
    player.Tap(kFacebookLogIn);
    player.RunUntilScreen<LoadingScreen>();
    player.RunUntilScreen<LobbyScreen>();
    EXPECT_TRUE(GameUtil::GetInstance().IsFBLogin());
    EXPECT_NE(UserData::GetInstance().GetUserID(), guest);
    RunUntilPopUp(player, PopUpId::LoginBonus);
    player.Screenshot("journey-facebook-login-bonus");
    DismissGreetings(player);
    player.Screenshot("journey-facebook-lobby");
    // 10,000 + 1,500 + 2,500 = 14,000 coins, now under the account's id.
    ExpectCoins(player, kWelcome + kHourly + kLoginBonus);
}

TEST(Journey, AButtonPressedBeforeANoticeCameDoesNotActUnderIt) {
    Player player;
    EnterLobby(player);
    ChooseTeam(player, "zel");
    TapHome(player);
    // The sunset notice is due on this visit. Had the team been chosen under it, it would stay over the worlds, where
    // nothing answers it.
    player.RunUntil("the lobby", [] { return Player::TopScreen<LobbyScreen>() && !Player::IsChangingScreen(); });
    // The finger goes down on the team before the notice is up and is lifted at the same point
    // once the notice covers it.
    player.Press(PlaceOf("lobby/zel"));
    RunUntilPopUp(player, PopUpId::Sunset);
    player.Release(PlaceOf("lobby/zel"));
    // Thirty frames give a change of screen, had the release started one, time to show.
    player.Step(30);
    EXPECT_TRUE(Player::TopScreen<LobbyScreen>());
    EXPECT_FALSE(Player::IsChangingScreen());
    DismissGreetings(player);
    // With the notice gone the same button works, so the press above was stopped by the notice and
    // not by a dead button.
    ChooseTeam(player, "zel");
}

TEST(Journey, AnHourInTheBackgroundKeepsThePlaceAndASecondMoreStartsOver) {
    Player player;
    EnterLobby(player);
    // Counts the requests made so far for a method. The numbers taken after entering the lobby are
    // baselines, so the checks below look only at what each return adds.
    const auto count = [&player](const char* method) { return player.Network().Requests(method).size(); };
    const std::size_t bonusTimes = count("User.requestBonusTime");
    const std::size_t signIns = count("User.getGameId");

    player.GoToBackground();
    // Exactly 3,600 seconds still counts as within the hour: the lobby stays, and only the bonus
    // times are fetched anew.
    player.ReturnToForeground(3600s);
    EXPECT_TRUE(Player::TopScreen<LobbyScreen>());
    EXPECT_FALSE(Player::IsChangingScreen());
    player.RunUntil("the hourly bonus", [] { return UserData::GetInstance().IsHourlyBonusTimeKnown(); });
    EXPECT_EQ(count("User.requestBonusTime"), bonusTimes + 1) << "the bonus times are asked again";
    player.Step(2);
    player.Screenshot("journey-back-after-an-hour");

    player.GoToBackground();
    // This absence is measured by itself, and one second past the hour is enough to restart the
    // game.
    player.ReturnToForeground(3601s);
    // The lobby is on top until the restart, so the splash screen is awaited first to be sure that
    // the lobby reached afterwards is a new one.
    player.RunUntilScreen<SplashScreen>();
    player.RunUntilScreen<LobbyScreen>();
    EXPECT_EQ(count("User.getGameId"), signIns + 1);
    DismissGreetings(player);
    ExpectCoins(player, kWelcome);
}

TEST(Journey, TheSamePictureIsDrawnAfterTheContextIsLost) {
    Player player;
    RigMachine(player, "zel_slots_1", {kLosingGrid});
    EnterLobby(player);
    OpenMachine(player, "zel_slots_1");
    Spin(player, kLosingGrid);
    player.Step(30);
    const Picture before = player.Look();
    player.LoseContext();
    const Picture after = player.Screenshot("journey-context-made-anew");
    // Fewer than one pixel in 200 may differ; in a picture of 480 by 320, that is fewer than 768
    // of 153,600.
    EXPECT_LT(after.CountDifferences(before), after.Width() * after.Height() / 200);
}

}  // namespace
}  // namespace vodezeri
