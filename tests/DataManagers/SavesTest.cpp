/*
 * Checks that changes to the player's progress reach the server's record in order, once and
 * completely, through lost replies, failures, resets and purges. The tests change the player, let
 * the relay delay, drop or refuse requests, settle, and compare the device's totals with the
 * server's. Handlers given to the relay guard their counters with atomics or a mutex, as requests
 * are not served on the test's own thread.
 */
#include <atomic>
#include <mutex>
#include <random>

#include "platform/net/DataConnection.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/Wait.h"

namespace vodezeri {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A report states totals, such as "9900", so repeating it changes nothing. An award states an
// amount to add, such as 250, so a repeat must be recognised or it would pay twice.
constexpr char kReport[] = "User.setWithGlobalData";
constexpr char kAward[] = "User.addCoin";

class Saves : public RigTest {
protected:
    Saves() {
        SignIn();
        // Drops the sign-in's own requests, so that the tests count only what they cause.
        relay.Forget();
    }

    // Plays at random over a network that loses requests and replies, garbles replies and comes and goes.
    void PlayOnABadNetwork(unsigned seed) {
        // A mutex cannot be copied, so copies of the handler share this one pair.
        const auto dice = std::make_shared<std::pair<std::mutex, std::mt19937>>();
        dice->second.seed(seed);
        relay.Intercept("", [dice](const std::string&, const Relay::Forward& forward) -> std::string {
            const std::lock_guard lock(dice->first);
            // Of eight equally likely fates, 0 reaches the server but loses the reply, 1 never
            // arrives, 2 arrives and 3 does not but both answer with garbage, and 4 to 7 go
            // through untouched.
            const auto fate = dice->second() % 8;
            const std::string reply = fate % 2 == 0 || fate > 3 ? forward() : "";
            return fate < 2 ? "" : fate < 4 ? "<html>" : reply;
        });
        // A second generator, so the steps for a seed stay the same however many requests draw
        // from the dice.
        std::mt19937 random(seed);
        for (int step = 0; step < 15; ++step) {
            // From 1 to 12: a spin wins 30 to 360 coins, an award pays 100 to 1200, and
            // achievements and worlds repeat now and then.
            const int amount = static_cast<int>(random() % 12) + 1;
            switch (random() % 7) {
                case 0: Spin(100, amount * 30, amount % 2); break;
                case 1:
                case 2: player.AddCoins(amount * 100); break;
                case 3: player.SetAchievement("a_" + std::to_string(amount)); break;
                case 4: player.UnlockWorldState("slots_" + std::to_string(amount)); break;
                // An odd amount cuts the connection, which lasts until an even one is drawn here
                // or the steps are over.
                case 5: java.SetOnline(amount % 2 == 0); break;
                default: Settle();
            }
            Deliver();
        }
        // Settling comes before the network recovers, so some saves may be left over for the
        // caller to bring home.
        Settle();
        java.SetOnline(true);
        relay.Heal();
    }
};

TEST_F(Saves, MadeInOneFrameAllArriveInOrderAndNothingElseIsSent) {
    Spin(100, 700, 10);
    player.AddCoins(250);
    player.AddCoins(300);
    player.SetAchievement("a_1");
    player.SetAchievement("a_2");
    player.UnlockWorldState("slots_2");
    player.UnlockWorldState("slots_3");
    Settle();

    EXPECT_THAT(relay.Requests(),
                ElementsAre(HasSubstr("\"9900\""), HasSubstr("\"10600\""), HasSubstr(",250]"), HasSubstr(",300]"),
                            HasSubstr("a_1"), HasSubstr("a_2"), HasSubstr("slots_2"), HasSubstr("slots_3")));
    // 10000 - 100 + 700 + 250 + 300.
    EXPECT_EQ(player.GetTotalCoins(), 11150);
    ExpectServerHasDevicesProgress();
    EXPECT_TRUE(player.IsAchievementObtained());
    // Of two achievements unlocked in one frame, the first is the one handed out first.
    EXPECT_EQ(player.GetObtainedAchievement(), "a_1");
}

TEST_F(Saves, DoNotOvertakeASlowOne) {
    for (const char* slow : {kAward, kReport}) {
        relay.Forget();
        relay.Hold(slow);
        player.AddCoins(500);
        Spin(100, 0);
        player.AddCoins(50);
        // Deliver runs on every poll, because a save may wait for the outcome of the one before
        // it. With the report held, the award of 500 has to finish first.
        ASSERT_TRUE(support::WaitUntil([&] { return Deliver(), relay.Count(slow) > 0; }));
        // The held request must be the latest one sent; a save that overtook it would stand last
        // instead.
        EXPECT_THAT(relay.Requests().back(), HasSubstr(slow));
        relay.Heal();
        Settle();
        ExpectServerHasDevicesProgress();
    }
}

TEST_F(Saves, RepeatTheRequestThatFailedByteForByte) {
    std::atomic<int> attempts = 0;
    // The first two attempts never reach the server and the third is forwarded, so the debit is
    // sent three times before the win's report of 9940.
    relay.Intercept(kReport, [&](auto&, auto& forward) { return ++attempts <= 2 ? "" : forward(); });
    Spin(100, 40);
    Settle();

    const auto reports = relay.Requests();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("\"9900\""), reports[0], reports[0], HasSubstr("\"9940\"")));
    ExpectServerHasDevicesProgress();
}

TEST_F(Saves, PayAnAwardOnceThoughItsReplyWasLost) {
    std::atomic<int> attempts = 0;
    relay.Intercept(kAward, [&](auto&, auto& forward) {
        // The server pays before the reply is dropped, so the repeat meets an award already
        // booked. Paying it again would give 11000.
        const std::string reply = forward();
        return ++attempts == 1 ? "" : reply;
    });
    player.AddCoins(500);
    Settle();
    EXPECT_EQ(OnServer("coins"), "10500");
}

TEST_F(Saves, StopAtTheSixthFailureAndCatchUpAfterTheNextSuccess) {
    const int& lost = Hear(kServerConnectionLostNotification);
    relay.Fail();
    player.AddCoins(500);
    player.UnlockWorldState("slots_2");
    Settle();
    // Two runs of six failed attempts, each ending in one notice of the lost connection.
    EXPECT_EQ(relay.Count(), 12);
    EXPECT_EQ(lost, 2);

    relay.Heal();
    // Healing alone sends nothing; it takes another request that succeeds to set the waiting saves
    // going again.
    player.ResetHourlyBonus();
    Settle();
    EXPECT_EQ(OnServer("coins"), "10500");
    ExpectServerHasDevicesProgress();
}

TEST_F(Saves, AreNotRepeatedForeverWhenTheServerRefusesOneKind) {
    relay.Answer(kReport, R"({"error":{"code":-32602}})");
    Spin(100, 0);
    player.SetAchievement("a_1");
    Settle();
    // The refusal is a proper answer, not a lost reply, and sending must come to an end. The
    // device still keeps the debited balance in its own store.
    EXPECT_EQ(relay.Count(kReport), 3);
    EXPECT_EQ(device.GetString("slots_tester_totalCoins", ""), "9900");
}

TEST_F(Saves, OutliveAResetWhichNeverReachesTheRecord) {
    const int& loaded = Hear(notification::kGotUserData);
    relay.Hold(kReport);
    Spin(100, 900, 10);
    player.AddCoins(5);
    player.ResetInstance();
    Spin(0, 1);  // a machine that has not been unloaded yet
    // The record is asked for while the earlier saves are still held, so it must not be read
    // before they land.
    player.GetUserData();
    relay.Heal();
    Settle();

    EXPECT_EQ(loaded, 1);
    // 10000 - 100 + 900 + 5; the coin won after the reset would make it 10806.
    EXPECT_EQ(player.GetTotalCoins(), 10805);
    ExpectServerHasDevicesProgress();
}

TEST_F(Saves, ThatArePurgedComeBackWithTheSignIn) {
    relay.Hold(kReport);
    Spin(100, 900);
    player.SetAchievement("a_5");
    // The report has to be out before the purge, or the count below could not tell a dropped save
    // from one never sent.
    ASSERT_TRUE(support::WaitUntil([&] { return relay.Count() == 1; }));
    player.PurgeUserDataConnections();
    EXPECT_FALSE(player.IsSaving());
    relay.Fail();
    Settle();
    EXPECT_EQ(relay.Count(), 1);

    relay.Heal();
    player.GetUserData();
    Settle();
    // 10000 - 100 + 900: the purge stopped the sending but did not lose the progress.
    EXPECT_EQ(player.GetTotalCoins(), 10800);
    EXPECT_TRUE(player.IsAchieved("a_5"));
    ExpectServerHasDevicesProgress();
}

TEST_F(Saves, SurviveABadNetworkWhetherThePlayerPlaysOnOrSignsInAgain) {
    for (unsigned seed = 1; seed <= 12 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        PlayOnABadNetwork(seed);
        // Taken before the reset, since the later comparison needs the balance the player last
        // saw.
        Coins balance = player.GetTotalCoins();
        if (seed % 2 == 0) {
            // Any request that succeeds will do to send the saves left over.
            player.SetAPNSData();
        } else {
            balance += player.GetAchievementRewardsOwed();  // which the reset pays
            relay.Fail("");
            player.ResetInstance();  // its last try fails too
            Settle();
            relay.Heal();
            SignIn();
        }
        Settle();
        EXPECT_EQ(player.GetTotalCoins(), balance);
        ExpectServerHasDevicesProgress();
    }
}

TEST_F(Saves, GrantTheAchievementsOfLevelsAndOfAMillionCoins) {
    player.SetLevel(9);
    player.IncrimentLevel();
    player.IncrimentLevel();
    player.SetTotalCoins(999'999);
    EXPECT_FALSE(player.IsAchieved("a_14"));
    player.AddCoins(5'000'000'000);
    player.SetAchievement("a_9");
    // The balance goes from 999999, one short of the million, to 5000999999, which also exceeds 32
    // bits.
    Settle();

    EXPECT_EQ(relay.Count("achievements_"), 2);
    // Names keep their order of arrival, so a_9 before a_14 shows that the levels granted it.
    // Setting it again afterwards adds neither a name nor a third request.
    EXPECT_EQ(OnServer("achievements_"), R"({"a_9":1,"a_14":1})");
    EXPECT_EQ(OnServer("coins"), "5000999999");
}

TEST(NameSet, MatchesWholeNamesEscapesThemAndKeepsTheirOrder) {
    NameSet set(R"({"slots_12":1,"a":1})");
    // Part of slots_12 is no match; only a whole name counts.
    EXPECT_FALSE(set.Contains("2"));
    EXPECT_FALSE(set.Add("a"));
    EXPECT_TRUE(set.Add("x\"}"));
    EXPECT_EQ(set.Text(), R"({"slots_12":1,"a":1,"x\"}":1})");
    EXPECT_TRUE(NameSet(set.Text()).Contains("x\"}"));
    // Empty text, a list, broken JSON and a value that is text instead of a number are each read
    // as an empty set.
    for (const char* text : {"", "[1]", "{", R"({"a":"1"})"}) EXPECT_EQ(NameSet(text).Text(), "{}") << text;
}

}  // namespace
}  // namespace vodezeri
