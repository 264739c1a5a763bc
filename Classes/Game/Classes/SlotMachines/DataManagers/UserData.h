#pragma once

#include <json/forwards.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DataManagers/Coins.h"
#include "DataManagers/content/PathInbox.h"
#include "DataManagers/record/OwedAchievements.h"
#include "DataManagers/record/PlayerRecord.h"
#include "engine/core/Ref.h"

namespace vodezeri {

class BonusResets;
class FriendsData;
class JsonView;
class ProgressKeeper;
class SaveQueue;
class ServerReply;
struct UserRequests;
struct Winnings;

// The user id until the player has signed in.
inline constexpr char kNoUserID[] = "slotsID";
// The achievements are "a_1" to "a_14".
inline constexpr int kAchievementCount = 14;
// What each achievement brings, once.
inline constexpr Coins kAchievementReward = 1000;

enum class SegmentationEvent { Virality = 101, Activity = 102 };

// The signed-in player, kept in step with the record on the server. Game thread only.
// A request posts its name of Notifications.h when the reply has been applied. Setters change the model alone; saves
// may be made at any rate, and reach the server in the order in which they were made.
class UserData : public engine::Object {
public:
    static UserData& GetInstance();
    // Prepares for another sign-in. Progress is not saved from here until the next record has been loaded.
    void ResetInstance();
    // Before a re-login on this device: what the server lacks of this record goes to it first, since the account that
    // the player links to is filled from it. A plain reset leaves that to the next sign-in.
    void HandOverProgress();
    // While the game is in the background, the progress that the device keeps and sends counts what the screens hold
    // for the player and the rewards of the achievements owed, which are paid as usual once the game is back (see
    // ProgressKeeper::Hold).
    void HoldWinnings(Winnings held);
    void EndHoldingWinnings();
    // Abandons the requests in progress, before the sign-in starts anew.
    void PurgeUserDataConnections();
    // Whether a save is still on its way or waits for its turn.
    bool IsSaving() const;

    // Identity (UserDataIdentity.cpp).
    void GetUniqueUserIDFromServer();
    void SyncAccounts();
    const std::string& getUniqueGameID() const { return uniqueGameID_; }
    void setUniqueGameID(std::string id) { uniqueGameID_ = std::move(id); }
    const std::string& GetUserID() const { return userID_; }
    bool HasUserID() const { return userID_ != kNoUserID; }
    // A guest's game id, or a Facebook player's numeric id.
    void SetUserID(const std::string& id);
    void GetFBAppUserID();
    void SetFBAppUserID(const std::string& id);
    const std::string& GetUserName() const { return profile_.userName; }
    void SetUserName(std::string name) { profile_.userName = std::move(name); }
    const std::string& GetFirstName() const { return profile_.firstName; }
    void SetFirstName(std::string name) { profile_.firstName = std::move(name); }
    void SetLastName(std::string name) { profile_.lastName = std::move(name); }
    const std::string& GetGender() const { return profile_.gender; }
    void SetGender(std::string gender) { profile_.gender = std::move(gender); }
    void SetEmail(std::string email) { profile_.email = std::move(email); }

    // The record (UserDataRecord.cpp).
    void GetUserData();
    // The local date, as in 3-7-2014.
    static std::string FormatDate(std::int64_t seconds);
    const std::string& GetJoiningDate() const { return joiningDate_; }
    void SetUserLastLogin();
    void SetAPNSData();
    void SetUserSupportDetails(const std::string& message);

    // Progress (UserDataProgress.cpp).
    Coins GetTotalCoins() const { return Totals().coins; }
    void SetTotalCoins(Coins coins);
    // Adds to the balance and tells the server.
    void AddCoins(Coins amount);
    Coins GetWinCoins() const { return winCoins_; }
    void SetWinCoins(Coins coins) { winCoins_ = coins; }
    // Reports the balance, the experience, the statistics and the scores.
    void SetSpinResult();
    int GetXP() const { return static_cast<int>(Totals().xp); }
    void SetXP(int xp) { Totals().xp = xp; }
    int GetLevel() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    void IncrimentLevel();
    // Up to that level, with the achievements of the levels passed on the way.
    void RaiseLevel(int level);
    const std::string& GetLevelName() const { return levelName_; }
    int GetTotalSpins() const { return static_cast<int>(Totals().spins); }
    void IncrementTotalSpins(int count) { Totals().spins += count; }
    int GetTotalFreeSpins() const { return static_cast<int>(Totals().freeSpins); }
    void IncrementTotalFreeSpins(int count) { Totals().freeSpins += count; }
    int GetBonusRounds() const { return static_cast<int>(Totals().bonusRounds); }
    void IncrementBonusRounds(int count) { Totals().bonusRounds += count; }
    Coins GetMaxWIn() const { return Totals().maxWin; }
    void IncrementMaxWin(Coins win) { Totals().maxWin = std::max(Totals().maxWin, win); }
    bool IsFirstSpin() const { return firstSpin_; }
    void SetAsNotFirstSpin() { firstSpin_ = false; }

    // Achievements, worlds and offers. Each setter saves its set, unless the name was there already.
    bool IsAchieved(std::string_view id) const { return record_.progress.achievements.Contains(id); }
    void SetAchievement(const std::string& id);
    // Whether an achievement won is saved on the server and waits for its popup; the oldest such, or empty.
    bool IsAchievementObtained() const { return owedAchievements_.NextToOffer() != nullptr; }
    const std::string& GetObtainedAchievement() const;
    // Its popup has been queued; the next one, if any, comes forward.
    void SetAchievementOffered();
    // Whether any achievement won waits for its popup, saved yet or not.
    bool HasAchievementsToOffer() const { return owedAchievements_.AnyToOffer(); }
    // Pays the reward of an achievement won and not paid yet; false, paying nothing, for any other.
    bool CollectAchievement(std::string_view id);
    // What the achievements won and not paid yet will bring: when their popups are collected, or at a reset.
    Coins GetAchievementRewardsOwed() const { return kAchievementReward * owedAchievements_.Count(); }
    bool IsWorldUnlocked(std::string_view world) const { return record_.progress.worlds.Contains(world); }
    void UnlockWorldState(const std::string& world);
    bool IsCrossPromoShown(std::string_view id) const { return record_.offersShown.Contains(id); }
    void SetCrossPromoShown(const std::string& id);

    // Bonus times, which the replies put into GameUtil (UserDataBonuses.cpp). A reset that the server has not
    // confirmed is sent again with each of these questions, and the bonus counts as taken meanwhile.
    void GetHourlyBonusData();
    void ResetHourlyBonus();
    bool IsHourlyBonusTimeKnown() const { return hourlyBonusTimeKnown_; }
    void SetHourlyBonusTimeKnown(bool known) { hourlyBonusTimeKnown_ = known; }
    void GetDailyBonusRemainingTime();
    void ResetDailyBonus();

    // The weekly tournament (UserDataTournament.cpp).
    void GetDailyTally();
    void GetAllTournamentResult();
    void GetPrevWeeklyTournament();
    void ResetWeeklyUserResults();
    Coins GetZelScore() const { return Totals().zelScore; }
    void SetZelScore(Coins score) { Totals().zelScore = score; }
    Coins GetDorvScore() const { return Totals().dorvScore; }
    void SetDorvScore(Coins score) { Totals().dorvScore = score; }
    std::int64_t GetUserTournamentID() const { return Totals().tournamentID; }
    void SetUserTournamentID(std::int64_t id) { Totals().tournamentID = id; }
    Coins GetZelMachineCoins() const { return zel_.coins; }
    void SetZelMachineCoins(Coins coins) { zel_.coins = coins; }
    Coins GetDorvMachineCoins() const { return dorv_.coins; }
    void SetDorvMachineCoins(Coins coins) { dorv_.coins = coins; }
    int GetZelMachinePercentage() const { return zel_.percentage; }
    void SetZelMachinePercentage(int percentage) { zel_.percentage = percentage; }
    int GetDorvMachinePercentage() const { return dorv_.percentage; }
    void SetDorvMachinePercentage(int percentage) { dorv_.percentage = percentage; }
    Coins GetPrevTournamentZelScore() const { return zel_.lastWeek; }
    Coins GetPrevTournamentDorvScore() const { return dorv_.lastWeek; }
    // The seconds as they were received; GetSecondsLeftInTournament counts down from them, past 0.
    int GetTimeTillNextTournament() const { return timeTillNextTournament_; }
    void SetTimeTillNextTournament(int seconds) { timeTillNextTournament_ = seconds; }
    std::int64_t GetSecondsLeftInTournament() const;
    int GetCurrentWeekTournamentID() const { return currentWeekTournamentID_; }
    void SetCurrentWeekTournamentID(int id) { currentWeekTournamentID_ = id; }
    bool GetNewTournamentStarted() const { return newTournamentStarted_; }
    void SetNewTournamentStarted(bool started) { newTournamentStarted_ = started; }

    // Segmentation (UserDataSegmentation.cpp).
    const Segmentation& GetSegmentation() const { return record_.segmentation; }
    // Adds the weight to the event's factor, counts the event and saves the segmentation.
    void SetUserSegmentation(SegmentationEvent event, float weight);

    // The friends leaderboard, which no flow of the game asks for (unused/UserDataFriends.cpp).
    void GetFriendsData();
    void SortLeadeboard();
    // None past the end.
    FriendsData* GetFriend(int index) const;
    int GetFriendsCount() const { return friendsCount_; }
    void SetFriendsCount(int count) { friendsCount_ = count; }
    // The player's own place on the leaderboard.
    int GetUserIndex() const { return userIndex_; }
    void AddGotNewImageObserver();
    // On the Java thread that reports a downloaded friend's picture.
    void LoadNewImage(const std::string& path) { friendPictures_.Add(path); }
    const PathInbox& getNewImagePathArray() const { return friendPictures_; }
    // The entry that the picture at that index belongs to, if any.
    FriendsData* LoadSingleImage(int index) const;
    void PublishAchievement(const std::string& id) const;
    const std::string& GetGuestDeviceID() const { return guestDeviceID_; }
    void SetGuestDeviceID(const std::string& id);
    Coins GetTestTotalCoins() const { return testCoins_; }
    void SetTestTotalCoins(Coins coins) { testCoins_ = coins; }

private:
    struct TeamTally {
        Coins coins = 0;
        int percentage = 0;
        Coins lastWeek = 0;
    };

    UserData();
    ~UserData() override;

    void PayAchievementsOwed();
    PlayerTotals& Totals() { return record_.progress.totals; }
    const PlayerTotals& Totals() const { return record_.progress.totals; }
    static std::string FacebookGameID(const std::string& facebookID);

    void GetUniqueUserIDFromServerResponse(const ServerReply& reply);
    void GetSyncAccountsResponse(const ServerReply& reply);
    void GotFBAppUserID(engine::Object* id);

    void GetUserDataResponse(const ServerReply& reply);
    void SetUserData(const Json::Value& attributes);
    void SetUserDataResponse(const ServerReply& reply);
    void SyncOfflineData();
    void SyncOfflineDataResponse(JsonView echo);
    void DeriveLevel();

    void GetHourlyBonusResponse(const ServerReply& reply);
    void TakeHourlyBonusTime(std::int64_t serverNow, std::int64_t serverLastBonus);
    void GetDailyBonusResponse(const ServerReply& reply);
    void ResetDailyBonusResponse(const ServerReply& reply);

    void GetDailyTallyResponse(const ServerReply& reply);
    void GetAllTournamentResultResponse(const ServerReply& reply);
    void GetPrevWeeklyTournamentResponse(const ServerReply& reply);
    void TakeTimeTillNextTournament(int seconds);

    void AddFacebookObservers();
    void SetEventsLog(engine::Object*);
    void UpdateUserSegmentationFeed(engine::Object*);
    void UpdateUserSegmentationInvite(engine::Object* friendsCount);

    void GetFriendsDataResponse(const ServerReply& reply);

    std::string userID_ = kNoUserID;
    std::string uniqueGameID_;
    std::string facebookID_;
    PlayerProfile profile_;

    PlayerRecord record_;
    std::string joiningDate_;
    int level_ = 1;
    std::string levelName_;
    Coins winCoins_ = 0;
    bool firstSpin_ = true;
    OwedAchievements owedAchievements_;
    engine::WeakRef<engine::Object> shareIncentive_;  // its popup, while it is queued
    bool hourlyBonusTimeKnown_ = false;

    TeamTally zel_;
    TeamTally dorv_;
    int timeTillNextTournament_ = 0;
    std::int64_t tallyReceiptTime_ = 0;
    int currentWeekTournamentID_ = 0;
    bool newTournamentStarted_ = false;

    std::vector<engine::Ref<FriendsData>> leaderboard_;
    PathInbox friendPictures_;
    int friendsCount_ = 0;
    int userIndex_ = 0;
    std::string guestDeviceID_;
    Coins testCoins_ = 0;

    std::unique_ptr<UserRequests> requests_;
    std::unique_ptr<SaveQueue> saves_;
    std::unique_ptr<ProgressKeeper> keeper_;
    std::unique_ptr<BonusResets> resets_;
};

}  // namespace vodezeri
