/*
 * Follows sign-in from the request for a game id to the loaded record, for new guests, old
 * records, Facebook accounts and unusable replies, and checks the configuration and offers fetched
 * from the server. Tests that must step in midway make the calls of Rig::SignIn one by one,
 * holding or answering a request at the relay between them. The notification that the record is
 * loaded tells them whether and when a load counted as done.
 */
#include "DataManagers/StoreKeys.h"
#include "DataManagers/record/RecordLayout.h"
#include "popups/PopUp.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/Launches.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Wait.h"

namespace vodezeri {
namespace {

using testing::ElementsAre;

TEST(NewGuest, GetsTheWelcomeBalanceAndFindsTheSameRecordAfterARestart) {
    // Each launch has a Rig of its own, so the second knows only what the first left in storage.
    const auto firstLaunch = [] {
        Rig rig;
        rig.SignIn();
        EXPECT_EQ(rig.player.GetTotalCoins(), kWelcomeBonus);
        EXPECT_EQ(rig.player.GetLevel(), 1);
        rig.game.DoBonusSpinCall("lobby");
        rig.Spin(100, 350, 2000);
        rig.Settle();
        EXPECT_TRUE(rig.game.IsFirstVisitBonusActive());
    };
    const auto secondLaunch = [] {
        Rig rig;
        rig.clock.Advance(std::chrono::days(2));
        const int& loaded = rig.Hear(notification::kGotUserData);
        rig.SignIn();
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(rig.relay.Count("User.set"), 0);
        EXPECT_EQ(rig.player.GetUserID(), kGuest);
        // 10000 - 100 + 350 from the first launch; a record created afresh would hold 10000.
        EXPECT_EQ(rig.player.GetTotalCoins(), 10250);
        EXPECT_EQ(rig.player.GetMaxWIn(), 350);
        EXPECT_GT(rig.player.GetLevel(), 1);
        // The clock has moved on two days, but the joining date stays that of the first launch.
        EXPECT_EQ(rig.player.GetJoiningDate(), UserData::FormatDate(support::TestClock::kDefaultStart));
        rig.game.DoBonusSpinCall("lobby");
        rig.Settle();
        EXPECT_FALSE(rig.game.IsFirstVisitBonusActive());
    };
    support::RunLaunches({firstLaunch, secondLaunch});
}

TEST(RecordLayout, DefaultsOnlyTheGroupsThatAreNotWhole) {
    const Json::Value defaults = LoadRecord({}).update;
    Json::Value whole;
    // An update wraps each attribute in "Value", while a record read back has none, so it is taken
    // off to turn the defaults into a complete record.
    for (const auto& name : defaults.getMemberNames()) whole[name] = defaults[name]["Value"];
    EXPECT_EQ(whole.size(), 44u);
    EXPECT_TRUE(LoadRecord(JsonView(whole)).update.empty());

    whole["zelScore"]["N"] = "500";
    // A number given as a JSON number instead of text is accepted, so coins keeps its 77.
    whole["coins"]["N"] = 77;
    whole["xp"] = ParseJson(R"({"S":"5"})");
    whole["quests_"] = 1;
    whole.removeMember("dorvScore");
    const LoadedRecord loaded = LoadRecord(JsonView(whole));
    // The missing dorvScore and the mistyped xp reset their whole group, which costs zelScore its
    // valid 500. Coins stands outside the group. The names come sorted, as jsoncpp lists members
    // in that order.
    EXPECT_THAT(loaded.update.getMemberNames(), ElementsAre("dorvScore", "userTournamentID", "xp", "zelScore"));
    EXPECT_EQ(loaded.record.progress.totals, PlayerTotals{.coins = 77});
}

// Inside this class its own name hides Rig's method, so the tests have to write Rig::SignIn.
class SignIn : public RigTest {};

TEST_F(SignIn, BringsAnOldRecordUpToDateAndAnnouncesItOnlyOnceThatIsSaved) {
    // Version 6 lacks newer attributes, and the balance is too large for 32 bits.
    PrepareRecord(R"({"blobVersion":{"N":"6"},"coins":{"N":"12345678901"},"xp":{"N":"50"},
                      "achievements_":{"S":"{\"a_3\":1,\"a_9\":1}"},"apns":{"S":["own","other"]}})");
    // This key is already in the record's list, and it must not be added a second time.
    run.SetAPNSDeviceKey("own");
    const int& loaded = Hear(notification::kGotUserData);
    relay.Hold("blobVersion");
    player.SetUserID(kGuest);
    player.GetUserData();
    ASSERT_TRUE(support::WaitUntil([this] { return Deliver(), relay.Count("blobVersion") > 0; }));
    // One more frame gives an announcement made too early the chance to be counted.
    Deliver();
    EXPECT_EQ(loaded, 0);
    relay.Heal();
    Settle();

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(OnServer("blobVersion"), "21");
    // The old record had no such attribute; the update filled in its default.
    EXPECT_EQ(OnServer("crossPromosShown"), "{}");
    EXPECT_EQ(player.GetTotalCoins(), 12'345'678'901);
    EXPECT_TRUE(player.IsAchieved("a_9"));
    EXPECT_THAT(run.APNSDeviceKeys, ElementsAre("own", "other"));
    ExpectServerHasDevicesProgress();
}

TEST_F(SignIn, TakesAReplyWithoutARecordForALostConnection) {
    support::OffscreenWindow window;
    window.AttachToDirector();
    Rig::SignIn();
    Spin(100, 5000);
    // Counting starts after the good sign-in, so any load counted comes from a bad reply.
    const int& loaded = Hear(notification::kGotUserData);
    // In turn: no user, a list for the user, success 0, no success at all, and an empty object.
    for (const char* reply : {R"({"result":{"success":1,"requestTime":5}})", R"({"result":{"success":1,"user":[]}})",
                              R"({"result":{"success":0,"user":{}}})", R"({"result":{"user":{}}})", "{}"}) {
        relay.Answer("User.getData", reply);
        Rig::SignIn();
        EXPECT_EQ(FrontPopUpId(), PopUpId::ConnectionLost) << reply;
        // Removed so that the next reply has to bring up a popup of its own.
        tessaly::PopUpManager::GetInstance().removePopUp();
    }
    EXPECT_EQ(loaded, 0);
    // 10000 - 100 + 5000: the player was not taken for a new guest and given the welcome record
    // over the old one.
    EXPECT_EQ(OnServer("coins"), "14900");
}

TEST_F(SignIn, AsksForTheGameIdUntilTheIdentifiersAreConfirmedAndNeverKeepsAnEmptyOne) {
    const auto ask = [this] {
        // Emptied first, so the id that comes back must be from the reply or the store.
        player.setUniqueGameID("");
        player.GetUniqueUserIDFromServer();
        Settle();
        store::kUniqueGameID.Set(player.getUniqueGameID());
        return std::pair(player.getUniqueGameID(), relay.Count());
    };
    using Outcome = std::pair<std::string, int>;
    const int& answered = Hear(notification::kGotUniqueUserID);
    relay.Answer("", R"({"result":{}})");
    EXPECT_EQ(ask(), Outcome("", 1));
    relay.Heal();
    EXPECT_EQ(ask(), Outcome(kGuest, 2));
    relay.Answer("", R"({"result":{}})");
    // This reply names no id, so the stored one has to serve, though a request was still made.
    EXPECT_EQ(ask(), Outcome(kGuest, 3));
    // The count stays at 3: the fourth time needs no request, yet it is announced like the others.
    EXPECT_EQ(ask(), Outcome(kGuest, 3));
    EXPECT_EQ(answered, 4);
}

TEST_F(SignIn, WithFacebookCarriesOverWhatTheGuestWonLastAndGrantsTheLoginBonus) {
    Rig::SignIn();
    relay.Hold("User.setWithGlobalData");
    Spin(100, 900);
    player.ResetInstance();
    run.SetFBLogin(true);
    player.SetUserID("1234");
    // Asked for while the guest's reports are still held. The 10800 coins expected below are there
    // only if those reports land before the accounts are joined.
    player.SyncAccounts();
    relay.Heal();
    Settle();
    // Waits for the sync to settle, because that changes the user id under which the record is
    // loaded.
    player.GetUserData();
    Settle();

    EXPECT_EQ(player.GetUserID(), "slots_1469");
    EXPECT_EQ(player.GetTotalCoins(), 10800);
    EXPECT_TRUE(game.IsLoginBonusActive());
    EXPECT_TRUE(store::kFirstTimeUserExpBonus.Get());
}

TEST_F(SignIn, ReadsTheConfigurationsNotices) {
    const auto configure = [this](const std::string& gameConfig) {
        relay.Answer("", R"({"result":{"gameConfig":)" + gameConfig + "}}");
        game.GetGameConfig();
        Settle();
        return std::vector{game.HasToShutDown(), game.HasToForceUpdate(), game.IsMaintenanceMode()};
    };
    // Flags may come as numbers or as text, and any forceUpdate above 0 seen here counts, such as
    // 2.
    EXPECT_THAT(configure(R"({"forceUpdate":2,"config":{"shutDown":"1","forceUpdateMessage":"Update"}})"),
                ElementsAre(true, true, false));
    EXPECT_EQ(game.GetForceUpdateMsg(), "Update");
    // Left open on purpose: each use adds its last fields and the two closing braces.
    const std::string maintenance =
        R"({"forceUpdate":0,"maintanenceMode":1,"config":{"maintenanceTitle":"T","maintenanceMessage":"M")";
    // Without a button title the maintenance mode stays off, although its message is read. The
    // shutdown and the forced update of the reply before are cleared.
    EXPECT_THAT(configure(maintenance + "}}"), ElementsAre(false, false, false));
    EXPECT_EQ(game.GetMaintenanceModeMsg(), "M");
    EXPECT_THAT(configure(maintenance + R"(,"maintenanceButtonTitle":"B"}})"), ElementsAre(false, false, true));
    EXPECT_EQ(game.GetMaintenanceModeButton(), "B");
}

TEST_F(SignIn, SkipsAnIncompleteOffer) {
    const int& answered = Hear(notification::kGotCrossPromo);
    relay.Answer("", R"({"result":{"data":[{"id":"1","package":"p","url":"/a","coins":"50"},
        {"id":"2","package":"p","url":"/b"},{"id":"3","package":"p","url":"/c","coins":"70"}]}})");
    game.GetCrossPromo();
    Settle();
    // The second offer names no coins and is left out, so the third moves up to index 1.
    ASSERT_EQ(run.crossPromoGames.size(), 2u);
    EXPECT_EQ(run.crossPromoGames[1].getURL(), "/c");
    EXPECT_EQ(run.crossPromoGames[1].getCoinsReward(), 70);
    EXPECT_EQ(answered, 1);
}

}  // namespace
}  // namespace vodezeri
