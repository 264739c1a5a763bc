#include "platform/net/DataConnection.h"
#include "popups/PopUp.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/Launches.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Wait.h"

namespace vodezeri {
namespace {

constexpr char kUpload[] = "maxWin";  // among the requests of a known player's sign-in, only an upload has it

// Two launches: the first plays as given and ends with its saves undelivered, the second must have lost nothing.
void ExpectProgressAtNextLaunch(const std::function<void(Rig& rig)>& playWithoutServer) {
    const auto play = [&] {
        Rig rig;
        rig.SignIn();
        playWithoutServer(rig);
        EXPECT_EQ(rig.OnServer("coins"), "10000");
    };
    const auto returnLater = [] {
        Rig rig;
        rig.SignIn();
        EXPECT_EQ(rig.player.GetTotalCoins(), 10750);
        EXPECT_EQ(rig.player.GetZelScore(), 600);
        EXPECT_TRUE(rig.player.IsAchieved("a_3"));
        EXPECT_TRUE(rig.player.IsWorldUnlocked("slots_2"));
        rig.ExpectServerHasDevicesProgress();

        rig.relay.Forget();
        rig.SignIn();
        EXPECT_EQ(rig.relay.Count("User.set"), 0) << "uploaded twice";
    };
    support::RunLaunches({play, returnLater});
}

// Gains no experience, as at the top level.
void Play(Rig& rig) {
    rig.Spin(100, 600);
    rig.player.AddCoins(250);
    rig.player.SetAchievement("a_3");
    rig.player.UnlockWorldState("slots_2");
}

TEST(OfflineProgress, MadeOfflineReachesTheServerAtTheNextLaunch) {
    ExpectProgressAtNextLaunch([](Rig& rig) {
        rig.java.SetOnline(false);
        rig.relay.Fail();
        rig.relay.Forget();
        Play(rig);
        rig.Settle();
        EXPECT_EQ(rig.relay.Count(), 5) << "nothing is sent again while offline";
    });
}

TEST(OfflineProgress, IsKeptWhenTheDeviceIsOnlineButTheServerIsDown) {
    ExpectProgressAtNextLaunch([](Rig& rig) {
        rig.relay.Fail();
        Play(rig);
        rig.Settle();
    });
}

TEST(OfflineProgress, IsKeptWhenTheGameEndsWithSavesWaiting) {
    ExpectProgressAtNextLaunch([](Rig& rig) {
        rig.relay.Hold("");
        Play(rig);
    });
}

class StoredProgress : public RigTest {
protected:
    StoredProgress() { SignIn(); }

    void PlayOffline(const std::function<void()>& play) {
        java.SetOnline(false);
        relay.Fail();
        play();
        Settle();
    }
    void GoOnline() {
        java.SetOnline(true);
        relay.Heal();
        relay.Forget();
    }
    // A restart's sign-in, which has no last word with the server for the player before.
    void Reload() {
        GoOnline();
        player.GetUserData();
        Settle();
    }
};

TEST_F(StoredProgress, HasFixedKeysAndTypes) {
    PlayOffline([this] {
        player.SetTotalCoins(12'345'678'901);
        player.IncrementTotalFreeSpins(2);
        player.IncrementBonusRounds(3);
        player.SetDorvScore(4);
        Spin(50, 50, 1500);
    });
    EXPECT_EQ(device.GetInteger("slots_tester_xp", 0), 1500);
    const std::map<std::string, std::string> texts{
        {"totalCoins", "12345678901"}, {"maxWins", "50"},  {"totalFreeSpins", "2"}, {"totalSpin", "1"},
        {"totalBonus", "3"},           {"zelScore", "50"}, {"dorvScore", "4"},      {"achievements", R"({"a_14":1})"}};
    for (const auto& key : texts) EXPECT_EQ(device.GetString("slots_tester_" + key.first, ""), key.second);
}

TEST_F(StoredProgress, OfAnEarlierVersionIsUploadedForItsExperienceAndTakesNoAchievementAway) {
    PrepareRecord(R"({"xp":{"N":"1200"},"achievements_":{"S":"{\"a_1\":1,\"a_2\":1}"}})");
    device.SaveInteger("slots_tester_xp", 1500);
    device.SaveString("slots_tester_totalCoins", "777");
    device.SaveString("slots_tester_achievements", R"({"a_1":1,"a_7":1})");
    Reload();

    EXPECT_EQ(OnServer("coins"), "777");
    EXPECT_EQ(OnServer("achievements_"), R"({"a_1":1,"a_2":1,"a_7":1})");
    EXPECT_EQ(player.GetLevel(), game.GetLevel(1500));
    ExpectServerHasDevicesProgress();
}

TEST_F(StoredProgress, IsNotUploadedOnceALaterReportHasOvertakenIt) {
    PlayOffline([this] { player.AddCoins(500); });
    GoOnline();
    player.SetTotalCoins(42);
    player.SetSpinResult();
    Settle();
    PrepareRecord(R"({"coins":{"N":"43"}})");
    Reload();
    EXPECT_EQ(relay.Count(kUpload), 0);
    EXPECT_EQ(player.GetTotalCoins(), 43);
}

TEST_F(StoredProgress, GivesWayToPlayOnAnotherDeviceButKeepsItsAchievements) {
    PlayOffline([this] {
        Spin(100, 0);
        player.SetAchievement("a_4");
    });
    PrepareRecord(R"({"coins":{"N":"55555"},"totalSpin":{"N":"20"}})");
    Reload();
    EXPECT_EQ(player.GetTotalCoins(), 55555);
    EXPECT_TRUE(player.IsAchieved("a_4"));
    ExpectServerHasDevicesProgress();
}

// A restart closes the record first; what the server lacks then waits for the sign-in, which may find a newer record.
TEST_F(StoredProgress, MeetsTheRecordAtTheSignInAfterARestartAndGivesWayWhenItWasPlayedOnElsewhere) {
    for (const bool playedElsewhere : {false, true}) {
        SCOPED_TRACE(playedElsewhere ? "played on elsewhere" : "played on this device only");
        const Coins balance = player.GetTotalCoins();
        PlayOffline([this] { Spin(100, 600); });
        if (playedElsewhere) {
            PrepareRecord(R"({"coins":{"N":"55555"},"totalSpin":{"N":")" + std::to_string(player.GetTotalSpins() + 20) +
                          R"("}})");
        }
        GoOnline();
        SignIn();
        const Coins expected = playedElsewhere ? 55555 : balance + 500;
        EXPECT_EQ(player.GetTotalCoins(), expected);
        EXPECT_EQ(OnServer("coins"), std::to_string(expected));
        ExpectServerHasDevicesProgress();
    }
}

// A Facebook login on this device goes on with the same player under the account that it links to, which takes the
// guest's record from the server: so what the server lacks goes there first.
TEST_F(StoredProgress, ReachesTheLinkedAccountWhenTheGuestLogsInWithFacebook) {
    const Coins balance = player.GetTotalCoins();
    PlayOffline([this] { Spin(100, 600); });
    GoOnline();
    run.SetRelogin();
    run.SetFBLogin(true);
    player.SetUserID("1234");
    player.SyncAccounts();
    Settle();
    player.GetUserData();
    Settle();
    EXPECT_EQ(player.GetUserID(), "slots_1469");
    EXPECT_EQ(player.GetTotalCoins(), balance + 500);
    EXPECT_EQ(OnServer("coins"), std::to_string(balance + 500));
}

// A Facebook player who starts again without a session is a guest once more, under the same id as before the link.
void ExpectGuestStartsOver(Rig& rig) {
    rig.run.SetFBLogin(false);
    rig.SignIn();
    EXPECT_EQ(rig.player.GetUserID(), kGuest);
    EXPECT_EQ(rig.player.GetTotalCoins(), kWelcomeBonus);
    EXPECT_EQ(rig.player.GetXP(), 0);
    EXPECT_EQ(rig.OnServer("coins"), std::to_string(kWelcomeBonus));
    EXPECT_EQ(rig.device.GetInteger("slots_tester_xp", 0), 0);
}

void LinkToFacebook(Rig& rig) {
    rig.run.SetFBLogin(true);
    rig.player.SetUserID("1234");
    rig.player.SyncAccounts();
    rig.Settle();
}

// The account takes the guest's record as the server has it: so the link waits until the server has what the device
// kept, here for the retry that the loading screen offers.
TEST_F(StoredProgress, ReachesTheServerBeforeALinkWhichWaitsForItAndLeavesNothingToRefillTheGuest) {
    PlayOffline([this] { Spin(100, 600, 10); });
    java.SetOnline(true);
    relay.Fail("User.set");
    relay.Forget();
    const int& lost = Hear(kServerConnectionLostNotification);
    run.SetRelogin();
    LinkToFacebook(*this);
    EXPECT_GT(lost, 0);
    EXPECT_EQ(relay.Count("User.syncWithFBNew"), 0) << "the account would take the guest without the spin";

    relay.Heal();
    player.SyncAccounts();
    Settle();
    player.GetUserData();
    Settle();
    EXPECT_EQ(player.GetUserID(), "slots_1469");
    EXPECT_EQ(player.GetTotalCoins(), 10500);
    EXPECT_EQ(OnServer("coins"), "10500");
    ExpectGuestStartsOver(*this);
}

// Ended with the guest's progress undelivered, the run left it in the device's store alone.
TEST(OfflineProgress, KeptByAnEarlierRunReachesTheAccountThatTheGuestLinksTo) {
    const auto playOffline = [] {
        Rig rig;
        rig.SignIn();
        rig.java.SetOnline(false);
        rig.relay.Fail();
        rig.Spin(100, 600, 10);
        rig.Settle();
    };
    const auto link = [] {
        Rig rig;
        rig.game.GetGameData();
        LinkToFacebook(rig);
        rig.player.GetUserData();
        rig.Settle();
        EXPECT_EQ(rig.player.GetUserID(), "slots_1469");
        EXPECT_EQ(rig.player.GetTotalCoins(), 10500);
        EXPECT_EQ(rig.player.GetXP(), 10);
        EXPECT_EQ(rig.OnServer("coins"), "10500");
        ExpectGuestStartsOver(rig);
    };
    support::RunLaunches({playOffline, link});
}

TEST_F(StoredProgress, KeepsItsScoresInTheirOwnWeek) {
    const std::int64_t week = player.GetUserTournamentID();
    PlayOffline([this] { Spin(100, 600); });
    clock.Advance(std::chrono::weeks(1));
    Call("User.resetWeeklyUserResults", R"(["slots_tester"])");
    Reload();
    EXPECT_EQ(player.GetTotalCoins(), 10500);
    EXPECT_EQ(player.GetZelScore(), 0);

    clock.Advance(std::chrono::weeks(1));
    PlayOffline([&] {
        player.SetUserTournamentID(week + 2);
        Spin(100, 300);
    });
    Reload();
    EXPECT_EQ(player.GetUserTournamentID(), week + 2);
    EXPECT_EQ(player.GetZelScore(), 300);
    ExpectServerHasDevicesProgress();
}

TEST_F(StoredProgress, IsBuiltOnByASpinThatComesBeforeTheUploadsEcho) {
    PlayOffline([this] { Spin(100, 600, 10); });
    GoOnline();
    relay.Hold(kUpload);
    player.GetUserData();
    ASSERT_TRUE(support::WaitUntil([this] { return Deliver(), relay.Count(kUpload) > 0; }));
    Spin(100, 0, 10);
    relay.Heal();
    Settle();
    EXPECT_EQ(player.GetTotalCoins(), 10400);
    ExpectServerHasDevicesProgress();
}

TEST_F(StoredProgress, WhoseUploadFailsOfflineRaisesThePopUpAndIsKeptForTheNextTry) {
    support::OffscreenWindow window;
    window.AttachToDirector();
    PlayOffline([this] { Spin(100, 600); });
    relay.Fail(kUpload);
    player.GetUserData();
    Settle();
    EXPECT_EQ(FrontPopUpId(), PopUpId::ConnectionLost);
    tessaly::PopUpManager::GetInstance().removePopUp();
    Reload();
    EXPECT_EQ(OnServer("coins"), "10500");
}

}  // namespace
}  // namespace vodezeri
