/*
 * Checks the hourly and daily bonuses, the weekly contest and the rewards for sharing. The tests
 * call the player's methods, move the clock, and compare what the device and the server hold.
 * Replies reach the device in Settle, so expectations about them come after it.
 */
#include "DataManagers/StoreKeys.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Clock.h"
#include "popups/PopUp.h"
#include "popups/rewards/IncentivesPopUp.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/LogWatcher.h"
#include "tests/support/OffscreenWindow.h"

namespace vodezeri {
namespace {

using namespace std::chrono_literals;

// Every test starts with a player who is signed in. Tournament and Sharing are other names for
// this same fixture.
class Bonuses : public RigTest {
protected:
    Bonuses() { SignIn(); }

    // Measured on the device's clock, and negative once the bonus is waiting.
    std::int64_t SecondsToHourlyBonus() {
        return run.getLastBonusTime() + kHourlyBonusSeconds - engine::clock::Seconds();
    }
};
using Tournament = Bonuses;
using Sharing = Bonuses;

TEST_F(Bonuses, TheHourlyOneWaitsForANewPlayerAndThenFollowsTheClock) {
    EXPECT_TRUE(player.IsHourlyBonusTimeKnown());
    // The server dates a new player's last bonus two hours back, so the hour is long over.
    EXPECT_LT(SecondsToHourlyBonus(), 0);

    // With the reset held back and a read sent after it, the device must still end at a full hour
    // and not at the old time.
    relay.Hold("resetBonusTime");
    player.ResetHourlyBonus();
    player.GetHourlyBonusData();
    relay.Heal();
    Settle();
    EXPECT_EQ(SecondsToHourlyBonus(), 3600);

    clock.Advance(1000s);
    SignIn();
    // Signing in keeps the time of the reset: 3600 - 1000 leaves 2600.
    EXPECT_EQ(SecondsToHourlyBonus(), 2600);
}

TEST_F(Bonuses, TheHourlyTimeMovesOntoAWrongDeviceClockAndSetsTheReminderIfWanted) {
    support::LogWatcher log;
    clock.Set(5000);
    // By the server's clock the bonus was taken 1000 s ago. On a device whose clock shows 5000
    // that is 4000, and 3600 - 1000 leaves 2600 s for the reminder.
    relay.Answer("", R"({"result":{"currentTime":1000000,"lastBonusTime":"999000"}})");
    for (const bool wanted : {true, false}) {
        store::kNotificationEnabled.Set(wanted);
        player.GetHourlyBonusData();
        Settle();
        EXPECT_EQ(run.getLastBonusTime(), 4000);
        // The count stays 1 in the second pass because a reminder that is not wanted adds no line.
        EXPECT_EQ(log.Count("a reminder in 2600 s"), 1);
    }
}

TEST_F(Bonuses, TheDailyOneCountsDownToZeroFromItsReset) {
    player.GetDailyBonusRemainingTime();
    // The reply has not been handled yet, so the bonus is not offered on a guess.
    EXPECT_FALSE(run.IsDailyPlunderActive());
    Settle();
    EXPECT_TRUE(run.IsDailyPlunderActive());

    player.ResetDailyBonus();
    Settle();
    clock.Advance(1h);
    // 86400 - 3600 = 82800. After 30 more hours the reset is 31 hours old, and the time stops at 0
    // instead of going negative.
    EXPECT_EQ(run.getTimeRemainingForDailyBonus(), 82800);
    clock.Advance(30h);
    EXPECT_EQ(run.getTimeRemainingForDailyBonus(), 0);
    EXPECT_TRUE(run.IsDailyPlunderActive());
}

TEST_F(Tournament, TalliesTheWeekAndRollsOverOnce) {
    // Too large for 32 bits, so a narrower type anywhere on the way would show.
    constexpr Coins kWin = 12'345'678'901;
    Spin(100, kWin);
    Settle();
    player.GetDailyTally();
    player.GetAllTournamentResult();
    Settle();
    EXPECT_EQ(player.GetZelMachineCoins(), kWin);
    EXPECT_EQ(player.GetZelMachinePercentage(), 100);
    EXPECT_FALSE(player.GetNewTournamentStarted());

    clock.Advance(std::chrono::seconds(player.GetTimeTillNextTournament() + 1));
    // One second past the end; the countdown goes below 0 until the server is asked again.
    EXPECT_EQ(player.GetSecondsLeftInTournament(), -1);
    player.GetAllTournamentResult();
    player.GetPrevWeeklyTournament();
    Settle();
    EXPECT_TRUE(player.GetNewTournamentStarted());
    // The player stays in the old week until the result is collected, and that week's score can
    // still be read.
    EXPECT_EQ(player.GetCurrentWeekTournamentID(), player.GetUserTournamentID() + 1);
    EXPECT_EQ(player.GetPrevTournamentZelScore(), kWin);

    // The device enters the new week and takes the reward before it tells the server. Asking again
    // must then find no result waiting, or the reward could be collected twice.
    player.SetZelScore(0);
    player.SetUserTournamentID(player.GetCurrentWeekTournamentID());
    player.AddCoins(game.GetTournamentReward());
    player.ResetWeeklyUserResults();
    player.SetNewTournamentStarted(false);
    player.GetAllTournamentResult();
    Settle();
    EXPECT_FALSE(player.GetNewTournamentStarted());
    ExpectServerHasDevicesProgress();
}

TEST_F(Sharing, RaisesViralityEachTimeAndIsRewardedOnceADay) {
    support::OffscreenWindow window;
    window.AttachToDirector();
    auto& centre = tessaly::TSYNotificationCenter::sharedNotificationCenter();
    const auto shareIsRewarded = [&] {
        centre.postNotification(notification::kFeedPublished);
        Settle();
        auto& queue = tessaly::PopUpManager::GetInstance();
        // The cast gives null for an empty front or another kind of pop-up, so only an incentive
        // is collected.
        auto* incentive = dynamic_cast<IncentivesPopUp*>(queue.GetFrontPopUp());
        if (incentive) incentive->Collect();
        return queue.removePopUp();
    };
    EXPECT_TRUE(shareIsRewarded());
    // A second share on the same day brings no reward, but it still raises the virality count.
    EXPECT_FALSE(shareIsRewarded());
    clock.Advance(24h);
    EXPECT_TRUE(shareIsRewarded());

    SignIn();
    centre.postNotification(notification::kFriendsInvited, engine::MakeRef<engine::String>("3"));
    Settle();
    EXPECT_EQ(OnServer("virality_factor"), "2.25");
    // Three shares and one invitation make 4; the "3" sent with the invitation does not count as
    // three.
    EXPECT_EQ(OnServer("virality_count"), "4");
}

}  // namespace
}  // namespace vodezeri
