/*
 * Declares one static method for each event the game reports, so that callers pass plain values
 * and never spell the event's names. A call builds the event at once with the player's current
 * totals and puts it in the in-house tracker's queue, to be posted later. Initialize sets the
 * identity that later events carry.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// The game's vocabulary of analytics events. Each hands its arguments, in order, to the in-house tracker, together with
// the player's coins, experience and total spins of that moment. Game thread only.
class QuorvelAnalyticsManager {
public:
    using Number = std::int64_t;
    using Text = const std::string&;

    // Once the player's record has arrived. Earlier events carry no application key, user id or platform.
    static void Initialize();

    // Each reads UserData afresh and gives the total as decimal digits.
    static std::string GetCoinsAsString();
    static std::string GetXpAsString();
    static std::string GetTotalSpinsAsString();

    // Opening and closing are separate events, and nothing here checks that they come in pairs.
    static void TrackOOCPopUpOpened(Number popUpId);
    static void TrackOOCPopUpClosed(Number popUpId);

    // Parameters named value, value1 and so on are told apart only by their place in the event, so
    // swapping two compiles and sends wrong data.
    static void TrackFreeSpinAchieved(Number freeSpins);
    static void TrackFreeSpinCompletion(Number value1, Number value2);
    static void TrackBonusGameAchieved(Number value);
    static void TrackBonusGameCompleted(Number value1, Number value2, Number value3);
    static void TrackBigWinAchieved(Number value1, Number value2);
    static void TrackLevelUp(Number value1, Number value2);
    static void TrackDoNTriggered(Number amount, Text machineId);
    static void TrackDoNCompleted(Number value1, Number value2);
    static void TrackScratchersTriggered();
    static void TrackScratchersComplete(Number prize);

    // In this group the order of numbers and texts differs from method to method.
    static void TrackHourlyBonusCollection(Number amount);
    static void TrackMachineUnlockByLevel(Text machine, Number level);
    // The version is sent as the third value; the current coins take the second.
    static void TrackStartSession(Number level, Text gameVersion);
    static void TrackFBLogin(Text userId, Text uniqueGameId, Number coins);
    static void TrackNewUser(Text userId);
    static void TrackEndSession(Number coins, Number totalSpins);
    static void TrackUpdateSession();

    // Numbers go out as digits and the title as it is given.
    static void TrackFriendInvites(Number friends);
    static void TrackFBShares(Text title);

    // Only the reward carries a value.
    static void TrackOfferwallOpened();
    static void TrackOfferwallClosed();
    static void TrackOfferCompletionReward(Number amount);

    // These report coins and do not grant them; the caller changes the player's total itself. The
    // amount is always the first value, and a detail or machine the second.
    static void TrackEconomySourceWelcomeBonus(Number amount);
    static void TrackEconomySourceAppShareBonus(Number amount);
    static void TrackEconomySourceHourlyBonus(Number amount);
    static void TrackEconomySourceBonusgameFree(Number amount, Text detail);
    static void TrackEconomySourceWin(Number amount, Text detail);
    static void TrackEconomySourceLevelupBonus(Number amount, Text detail);
    static void TrackEconomySourceAchievement(Number amount);
    static void TrackEconomySourceTournamentWinnings(Number amount);
    static void TrackEconomySourceDoNFree(Number amount, Text machineId, Number value);
    static void TrackEconomySourceScratchersFree(Number amount);
    static void TrackEconomySourceFriendInviteBonus(Number amount);
    static void TrackEconomySourceAppLikeBonus(Number amount);
    static void TrackEconomySourceHelpFriendBonus(Number amount);
    static void TrackEconomySourceOutOfCoinsReward(Number amount);

    // The amount goes out as given; the "sink" action, not a minus sign, sets it apart from a
    // source.
    static void TrackEconomySinkSpin(Number amount, Text detail);
    static void TrackEconomySinkDoNLost(Number amount, Text machineId, Number value);
    static void TrackEconomySinkWorldUnlock(Number amount);
};

}  // namespace tessaly
