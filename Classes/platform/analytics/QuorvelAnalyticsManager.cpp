/*
 * Gives each game event its fixed category, action and label and passes it to the in-house
 * tracker. The public Track methods all go through the Track template, which turns their values
 * into text, fills the unused places with empty strings and adds the player's totals. Nothing is
 * kept here: the totals are read from UserData on each call, and the queue and the posting belong
 * to TSYInHouseAnalytics. The category, action and label strings are what the server receives, so
 * changing one changes the event's name there.
 */
#include "platform/analytics/QuorvelAnalyticsManager.h"

#include <array>

#include "DataManagers/GameData.h"
#include "DataManagers/UserData.h"
#include "platform/analytics/TSYInHouseAnalytics.h"
#include "platform/bridges/MiscAdapter.h"

namespace tessaly {

using vodezeri::UserData;

namespace {

// The two overloads let Track take numbers and texts in any mix.
std::string AsText(std::int64_t number) {
    return std::to_string(number);
}

std::string AsText(const std::string& text) {
    return text;
}

// Takes up to three values, numbers or texts; the others stay empty.
template <typename... Values>
void Track(const char* category, const char* action, const char* label, const Values&... values) {
    // Values fill the places from the left: 7 and 500 give "7", "500" and "". A fourth value would
    // not compile.
    const std::array<std::string, 3> texts{AsText(values)...};
    TSYInHouseAnalytics::TrackInhouseAnalytics(
        category, action, label, texts[0], texts[1], texts[2], QuorvelAnalyticsManager::GetCoinsAsString(),
        QuorvelAnalyticsManager::GetXpAsString(), QuorvelAnalyticsManager::GetTotalSpinsAsString());
}

}  // namespace

// The tracker copies these four values, so a user id that changes later is not seen until this
// runs again. The first call here or to a Track method also creates the tracker, which loads the
// saved queue and starts its timer.
void QuorvelAnalyticsManager::Initialize() {
    const auto& gameData = vodezeri::GameData::GetInstance();
    TSYInHouseAnalytics::Initialize(gameData.GetInHouseAnalyticsKey(), UserData::GetInstance().GetUserID(),
                                    MiscAdapter::GetInstance().GetPlatform(), gameData.GetInHouseAnalyticsURL());
}

// Gives the total at the moment of the call. Whether an event shows the coins before or after a
// change therefore depends on when the caller tracks it.
std::string QuorvelAnalyticsManager::GetCoinsAsString() {
    return AsText(UserData::GetInstance().GetTotalCoins());
}

std::string QuorvelAnalyticsManager::GetXpAsString() {
    return AsText(UserData::GetInstance().GetXP());
}

std::string QuorvelAnalyticsManager::GetTotalSpinsAsString() {
    return AsText(UserData::GetInstance().GetTotalSpins());
}

// Shares its category and action with the closing event; only the label tells the two apart.
void QuorvelAnalyticsManager::TrackOOCPopUpOpened(Number popUpId) {
    Track("gui", "ooc", "popup_shown", popUpId);
}

void QuorvelAnalyticsManager::TrackOOCPopUpClosed(Number popUpId) {
    Track("gui", "ooc", "popup_closed", popUpId);
}

void QuorvelAnalyticsManager::TrackFreeSpinAchieved(Number freeSpins) {
    Track("game_action", "free_spin", "free_spin_landed", freeSpins);
}

void QuorvelAnalyticsManager::TrackFreeSpinCompletion(Number value1, Number value2) {
    Track("game_action", "free_spin", "free_spin_completed", value1, value2);
}

void QuorvelAnalyticsManager::TrackBonusGameAchieved(Number value) {
    Track("game_action", "bonus_game", "bonus_game_triggered", value);
}

// Uses all three value places, so there is no room for another detail without a change to the
// tracker's event.
void QuorvelAnalyticsManager::TrackBonusGameCompleted(Number value1, Number value2, Number value3) {
    Track("game_action", "bonus_game", "bonus_game_completed", value1, value2, value3);
}

void QuorvelAnalyticsManager::TrackBigWinAchieved(Number value1, Number value2) {
    Track("game_action", "big_win", "big_win_achieved", value1, value2);
}

// The label is sent empty, since the action alone names this event.
void QuorvelAnalyticsManager::TrackLevelUp(Number value1, Number value2) {
    Track("game_action", "level_up", "", value1, value2);
}

// The amount goes first and the machine second, the same order as in the double-or-nothing economy
// events.
void QuorvelAnalyticsManager::TrackDoNTriggered(Number amount, Text machineId) {
    Track("game_action", "double_or_nothing", "don_triggered", amount, machineId);
}

void QuorvelAnalyticsManager::TrackDoNCompleted(Number value1, Number value2) {
    Track("game_action", "double_or_nothing", "don_completed", value1, value2);
}

// All three values are sent as empty strings; the player's totals still go along.
void QuorvelAnalyticsManager::TrackScratchersTriggered() {
    Track("game_action", "scratchers", "scratchers_triggered");
}

void QuorvelAnalyticsManager::TrackScratchersComplete(Number prize) {
    Track("game_action", "scratchers", "scratchers_completed", prize);
}

// Sends only this event. The coins gained are a separate economy event,
// TrackEconomySourceHourlyBonus, which the caller must track itself.
void QuorvelAnalyticsManager::TrackHourlyBonusCollection(Number amount) {
    Track("player_action", "hourly_bonus_collection", "", amount);
}

// Here the text comes first and the number second, the reverse of TrackDoNTriggered.
void QuorvelAnalyticsManager::TrackMachineUnlockByLevel(Text machine, Number level) {
    Track("player_action", "machine_unlock_by_level", "", machine, level);
}

// The coins are put between the two arguments, so the version lands in the third value. They go
// out twice: here, and among the totals that Track adds.
void QuorvelAnalyticsManager::TrackStartSession(Number level, Text gameVersion) {
    Track("player_action", "start_session", "", level, GetCoinsAsString(), gameVersion);
}

// These coins are the caller's figure and may differ from the total that Track reads from UserData
// for the same event.
void QuorvelAnalyticsManager::TrackFBLogin(Text userId, Text uniqueGameId, Number coins) {
    Track("player_action", "fb_login", "", userId, uniqueGameId, coins);
}

void QuorvelAnalyticsManager::TrackNewUser(Text userId) {
    Track("player_action", "new_user", "", userId);
}

// As with the login, the caller's figures travel beside the totals read at this moment, in
// separate members.
void QuorvelAnalyticsManager::TrackEndSession(Number coins, Number totalSpins) {
    Track("background_action", "end_session", "", coins, totalSpins);
}

// Has no values of its own; what it reports is the coins, experience and spins that go with every
// event.
void QuorvelAnalyticsManager::TrackUpdateSession() {
    Track("background_action", "update_session", "");
}

// The capitals are part of the action's name as sent, unlike the lower case of the other actions.
void QuorvelAnalyticsManager::TrackFriendInvites(Number friends) {
    Track("virality", "Friends_Invited", "", friends);
}

void QuorvelAnalyticsManager::TrackFBShares(Text title) {
    Track("virality", "publish_feed", "", title);
}

// The offerwall events are told apart by the action, with an empty label, where the out-of-coins
// popup events use the label.
void QuorvelAnalyticsManager::TrackOfferwallOpened() {
    Track("trial_pay", "offerwall_opened", "");
}

void QuorvelAnalyticsManager::TrackOfferwallClosed() {
    Track("trial_pay", "offerwall_closed", "");
}

void QuorvelAnalyticsManager::TrackOfferCompletionReward(Number amount) {
    Track("trial_pay", "offerwall_rewarded", "", amount);
}

// The source events all have this shape: "economy", "source", a label for where the coins came
// from, and the amount as first value.
void QuorvelAnalyticsManager::TrackEconomySourceWelcomeBonus(Number amount) {
    Track("economy", "source", "welcome_bonus", amount);
}

void QuorvelAnalyticsManager::TrackEconomySourceAppShareBonus(Number amount) {
    Track("economy", "source", "app_share_bonus", amount);
}

void QuorvelAnalyticsManager::TrackEconomySourceHourlyBonus(Number amount) {
    Track("economy", "source", "hourly_bonus", amount);
}

// The detail is passed on unread as the second value, whatever text the caller chose.
void QuorvelAnalyticsManager::TrackEconomySourceBonusgameFree(Number amount, Text detail) {
    Track("economy", "source", "bonus_game_free", amount, detail);
}

void QuorvelAnalyticsManager::TrackEconomySourceWin(Number amount, Text detail) {
    Track("economy", "source", "win", amount, detail);
}

void QuorvelAnalyticsManager::TrackEconomySourceLevelupBonus(Number amount, Text detail) {
    Track("economy", "source", "level_up_bonus", amount, detail);
}

void QuorvelAnalyticsManager::TrackEconomySourceAchievement(Number amount) {
    Track("economy", "source", "achievement", amount);
}

void QuorvelAnalyticsManager::TrackEconomySourceTournamentWinnings(Number amount) {
    Track("economy", "source", "tournament_winnings", amount);
}

// The number after the machine fills the third value, as it does in TrackEconomySinkDoNLost.
void QuorvelAnalyticsManager::TrackEconomySourceDoNFree(Number amount, Text machineId, Number value) {
    Track("economy", "source", "don_free", amount, machineId, value);
}

void QuorvelAnalyticsManager::TrackEconomySourceScratchersFree(Number amount) {
    Track("economy", "source", "scratchers_free", amount);
}

void QuorvelAnalyticsManager::TrackEconomySourceFriendInviteBonus(Number amount) {
    Track("economy", "source", "friend_invite_bonus", amount);
}

void QuorvelAnalyticsManager::TrackEconomySourceAppLikeBonus(Number amount) {
    Track("economy", "source", "app_like_bonus", amount);
}

void QuorvelAnalyticsManager::TrackEconomySourceHelpFriendBonus(Number amount) {
    Track("economy", "source", "help_friend", amount);
}

void QuorvelAnalyticsManager::TrackEconomySourceOutOfCoinsReward(Number amount) {
    Track("economy", "source", "out_of_coins_reward", amount);
}

// A sink event has the shape of a source event, with "sink" as its action. The amount is sent with
// the sign the caller gave it.
void QuorvelAnalyticsManager::TrackEconomySinkSpin(Number amount, Text detail) {
    Track("economy", "sink", "spin", amount, detail);
}

void QuorvelAnalyticsManager::TrackEconomySinkDoNLost(Number amount, Text machineId, Number value) {
    Track("economy", "sink", "spin", amount, machineId, value);
}

// Only the amount is sent; the event does not say which world was unlocked.
void QuorvelAnalyticsManager::TrackEconomySinkWorldUnlock(Number amount) {
    Track("economy", "sink", "world_unlock", amount);
}

}  // namespace tessaly
