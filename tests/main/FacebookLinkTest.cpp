/*
 * Follows one guest through three launches to check that linking a Facebook profile moves
 * progress, including a spin the server never heard of, to a new account once only. The launches
 * run in order through RunLaunches. What the first ends with goes through Remember as strings, and
 * the later two compare it by Recall. Each launch checks both what the game holds and what the
 * server's record holds.
 */
#include <gtest/gtest.h>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/PopUp.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"
#include "tests/player/steps/OverlaySteps.h"
#include "tests/support/Launches.h"

namespace vodezeri {
namespace {

using namespace support;

constexpr Coins kWelcome = 10'000;
constexpr Coins kLoginBonus = 2'500;
constexpr engine::Point kHourlyCollect{426, 198};

// The options' Facebook row, from a screen with the HUD; the sign-in ends in the lobby, its popups dismissed.
void SignInWithFacebook(Player& player) {
    OpenOptions(player);
    player.Tap(place::kFacebookButton);
    // The wait for the loading screen comes first because a sign-in may begin in the lobby, where
    // a wait for the lobby alone could be met before anything had happened.
    player.RunUntilScreen<LoadingScreen>();
    player.RunUntilScreen<LobbyScreen>();
    DismissGreetings(player);
}

// The default of 0 makes an id with nothing stored read the same as one with no experience.
std::int64_t ExperienceKeptOnDevice(const std::string& userId) {
    return tessaly::MiscAdapter::GetInstance().GetInteger(userId + "_xp", 0);
}

// The guest plays, partly offline, and links to a new account, which takes all of it. Later starts without a Facebook
// session find a new guest, which holds nothing of the account's, on the device or on the server.
TEST(FacebookLink, MovesTheGuestsProgressToTheAccountAndAGuestAfterwardsStartsOver) {
    const auto linkAfterPlayingOffline = [] {
        Player player;
        RigMachine(player, "zel_slots_1", {kWinningGrid});
        EnterLobby(player);
        // Taken while still online, so the time of the bonus is in the guest's server record
        // before the link.
        player.Tap(kHourlyCollect);
        ChooseTeam(player, "zel");
        OpenMachine(player, "zel_slots_1");
        player.SetOnline(false);
        Spin(player, kWinningGrid);
        RunUntilMachineIdle(player);
        ASSERT_GT(ExperienceKeptOnDevice(player.GuestId()), 0) << "the spin is kept on the device";
        const Coins guestCoins = player.Coins();
        const server::Record guest = player.Server().RecordOf(player.GuestId());
        // Were the two equal, the coins checked after the link could have come from the server's
        // copy, and the test would not show that the device's progress is moved.
        ASSERT_NE(guest.Number("coins"), guestCoins) << "the server lacks the spin";

        player.SetOnline(true);
        player.Java().GiveFacebookProfile();
        SignInWithFacebook(player);
        ASSERT_TRUE(GameUtil::GetInstance().IsFBLogin());
        EXPECT_EQ(player.Coins(), guestCoins + kLoginBonus);
        EXPECT_EQ(player.CoinsOnServer(), guestCoins + kLoginBonus);
        Remember("account", UserData::GetInstance().GetUserID());
        Remember("coins", std::to_string(player.Coins()));
        Remember("xp", std::to_string(UserData::GetInstance().GetXP()));
        // This is the guest's time, read before the link, yet the next launch expects it in the
        // account's record.
        Remember("hourly", std::to_string(guest.Number("lastBonusTime")));
        player.Close();
    };
    const auto startWithoutFacebook = [] {
        Player player;
        player.Launch();
        player.RunUntilScreen<LobbyScreen>();
        EXPECT_FALSE(GameUtil::GetInstance().IsFBLogin());
        EXPECT_EQ(UserData::GetInstance().GetUserID(), player.GuestId());
        // Checked before the welcome popup is awaited, so the 10,000 coins are there without it
        // being answered.
        EXPECT_EQ(player.Coins(), kWelcome);
        EXPECT_EQ(UserData::GetInstance().GetXP(), 0);
        const server::Record guest = player.RecordOnServer();
        EXPECT_EQ(guest.Number("coins"), kWelcome);
        EXPECT_EQ(guest.Number("xp"), 0);
        EXPECT_EQ(ExperienceKeptOnDevice(player.GuestId()), 0);
        RunUntilPopUp(player, PopUpId::WelcomeBonus);
        player.Screenshot("facebook-link-guest-starts-over");

        const server::Record account = player.Server().RecordOf(Recall("account"));
        EXPECT_EQ(std::to_string(account.Number("coins")), Recall("coins"));
        EXPECT_EQ(std::to_string(account.Number("lastBonusTime")), Recall("hourly")) << "the hourly bonus is taken";
        player.Close();
    };
    const auto signInAgain = [] {
        Player player;
        EnterLobby(player);
        player.Java().GiveFacebookProfile();
        SignInWithFacebook(player);
        EXPECT_EQ(UserData::GetInstance().GetUserID(), Recall("account"));
        // The same total as at the first link: neither a second login bonus of 2,500 nor the new
        // guest's 10,000 is added.
        EXPECT_EQ(std::to_string(player.Coins()), Recall("coins"));
        EXPECT_EQ(std::to_string(UserData::GetInstance().GetXP()), Recall("xp"));
        EXPECT_EQ(std::to_string(player.CoinsOnServer()), Recall("coins"));
        EXPECT_EQ(player.Server().RecordOf(player.GuestId()).Number("coins"), kWelcome)
            << "an account takes a guest once";
        player.Close();
    };
    RunLaunches({linkAfterPlayingOffline, startWithoutFacebook, signInAgain});
}

}  // namespace
}  // namespace vodezeri
