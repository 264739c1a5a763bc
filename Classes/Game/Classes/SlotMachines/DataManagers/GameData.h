#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DataManagers/Coins.h"
#include "DataManagers/content/PathInbox.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace vodezeri {

class GameContent;
class JsonView;
class MachineIcon;
class ServerReply;
struct GameRequests;

// The name of a level that the content does not name.
inline constexpr char kDefaultLevelName[] = "Stowaway";

// How many free spins a number of free-spin symbols wins.
struct FreeSpinValue {
    int symbolCount = 0;
    int freespinCount = 0;
};

// What the server says about the game: its configuration, its content tables and its machines. Game thread only.
// A request posts its name of Notifications.h when the reply has been applied. A getter whose table, entry or member
// is missing logs that and answers 0, false or an empty text.
class GameData : public engine::Object {
public:
    static GameData& GetInstance();
    // Prepares for another sign-in.
    void ResetInstance();
    // Abandons the requests in progress, before the sign-in starts anew.
    void PurgeGameDataDataConnections();

    // Configuration and offers (GameDataConfig.cpp).
    void GetGameConfig();
    void GetCrossPromo();
    bool HasToShutDown() const;
    bool HasToForceUpdate() const;
    std::string GetForceUpdateTitle() const;
    std::string GetForceUpdateMsg() const;
    std::string GetForceUpdateButton() const;
    // Also takes over the three texts below.
    bool IsMaintenanceMode();
    const std::string& GetMaintenanceModeTitle() const { return maintenanceTitle_; }
    const std::string& GetMaintenanceModeMsg() const { return maintenanceMessage_; }
    const std::string& GetMaintenanceModeButton() const { return maintenanceButton_; }
    std::string qgtURL() const;
    std::string bctURL() const;
    std::string mwdURL() const;
    std::string GetKontagentKey() const;
    std::string GetInHouseAnalyticsURL() const;
    std::string GetInHouseAnalyticsKey() const;

    // Levels and worlds (GameDataLevels.cpp).
    void GetGameData();
    // Takes over the content of a reply, unless it has none.
    void GetGameDataResponse(const ServerReply& reply);
    int GetLevel(int xp) const;
    std::string GetLevelName(int xp) const;
    // The experience at which the level begins.
    int GetLevelLimit(int level) const;
    // The levels of the table above the one and up to the other, rising, each once.
    std::vector<int> LevelsBetween(int above, int upTo) const;
    // The reward of the entry at that index of the level table.
    Coins GetLevelReward(int index) const;
    bool IsLevelMax(int level) const { return level >= maxLevel_; }
    int GetLevelRequiredToUnlockWorld(std::string_view world) const;
    Coins GetAmountRequiredToUnlockWorld(std::string_view world) const;
    // The name of the world's machine for the team being played.
    std::string PetNameForWorld(std::string_view world) const;
    int GetLimitedTimeWorldUnlockStatus(std::string_view world) const;

    // Bets per line, lines and pay-outs (GameDataBets.cpp).
    int BetAmountUnlockedForLevel(int level) const;
    bool shouldShowBetAmountPopUpForLevel(int level) const;
    int getIndexOfAmount(int coins) const;
    // The bet that suits the player's balance.
    int defaultBetAmount() const;
    int getHighestBetAmountForCurrentLevel(int level) const;
    int getNextBetIndex(int index, int level) const;
    int getMaxBetIndex() const;
    int getBetAmountForIndex(int index) const;
    int getMaxBetAmount() const;
    // The amount, or the count of lines, that follows the given one; after the last comes the first.
    int GetBetAmount(int coins) const;
    int GetBetLines(int lines) const;
    // The same, passing over counts above `most`; the lines stay when the table holds none that low.
    int GetBetLinesUpTo(int lines, int most) const;
    int GetMaxBetLine() const;
    const std::vector<FreeSpinValue>& GetFreeSpinValues();
    static int GetFreeSpinMultiplier(int symbolCount);
    static int getPayTableValue(int symbol, int countIndex);
    // `values` holds one pay-out for each column of the machine.
    static void SetCustomPayTableValue(const int* values, int symbol);
    // Each machine brings its own pay table, so these two have nothing to set.
    static void SetPayTableValues() {}
    static void setTestPayTableValues() {}
    // The five pay-outs of a pick game's round, counted from 0; none when the table lacks the round.
    std::vector<int> GetBonusGamePayoutsArray(const std::string& machineID, int round) const;
    std::vector<int> GetScratcherValues() const;

    // Bonuses and the weights of the player's actions (GameDataBonuses.cpp).
    void DoBonusSpinCall(const std::string& place);
    bool IsFirstVisitBonusActive() const { return firstVisit_; }
    bool IsLoginBonusActive() const { return loginBonus_; }
    bool IsDailyPlunderActive() const { return dailyPlunder_; }
    void ActivateLoginBonus();
    void ResetBonuses();
    Coins GetHourlyBonusAmount() const;
    Coins GetWelcomeBonusAmount() const;
    Coins GetTournamentReward() const;
    Coins GetIncentiveAmount(std::string_view id) const;
    // -1 for an action that the table lacks.
    float GetViralityWeightage(std::string_view action) const;
    float GetActivityWeightage(std::string_view action) const;
    float GetInviteViralityWeightage() const { return GetViralityWeightage("friend_invites"); }
    float GetPublishViralityWeightage() const { return GetViralityWeightage("publish_feed"); }
    float GetLogGameActivityWeightage() const { return GetActivityWeightage("log_into_game"); }
    float GetPlaySessionActivityWeightage() const { return GetActivityWeightage("play_session"); }

    // Facebook stories (GameDataFeeds.cpp).
    engine::Ref<engine::Dictionary> GetFeed(std::string_view feedID) const;
    std::string GetFeedTitle(std::string_view feedID) const;
    std::string GetFeedIdForAchievement(std::string_view achievementID) const;
    std::string GetFacebookLink() const;
    void SetSlotNameForFeed(std::string name) { feedMachineName_ = std::move(name); }
    void SetCoinForFeed(Coins coins) { feedCoins_ = coins; }
    std::string MakeReplacements(std::string text) const;

    // The machine catalogue (GameDataMachines.cpp).
    void GetMachineConfig();
    int GetNumberOfMachines() const;
    // None past the end.
    MachineIcon* GetMachineIconAtIndex(int index) const;
    // On the Java thread that reports a downloaded icon picture.
    void AddIconImagePathToArray(const std::string& path) { iconPaths_.Add(path); }
    const PathInbox& GetMachineIconPathArray() const { return iconPaths_; }
    // Gives the picture at that index of the paths to its icon.
    void LoadIconImage(int index);
    // Unlocks the worlds that open at this level; false when there is none.
    bool WorldUnlockedForLevel(int level);

    // What no flow of the game asks for (unused/GameDataExtras.cpp).
    struct TestReels {
        engine::Ref<engine::Object> strips;
        std::string fileName;
        std::array<std::array<int, 4>, 9> payTable{};
        int jackpotRow = -654;
    };
    void GetAdsData();
    void GetTestReelStripData();
    const TestReels& GetTestReels() const { return testReels_; }
    std::map<std::string, std::vector<int>> GetReelStripValues() const;
    std::string GetPlaynomicsKey() const;
    std::string GetGoogleAnalyticsKey() const;
    std::vector<std::string> parseCustomerMailData() const;
    void initLikePlacements();
    bool showLikeAfterBigWin();
    bool AppLovinPlacement(bool& oncePerSession, std::string_view placement) const;

private:
    GameData();
    ~GameData() override;

    void GetGameConfigResponse(const ServerReply& reply);
    void GetCrossPromoResponse(const ServerReply& reply);
    void GetMachineConfigResponse(const ServerReply& reply);
    void DoBonusSpinCallResponse(const ServerReply& reply);
    void GetAdsDataResponse(engine::Object* outcome);
    void GetTestReelStripDataResponse(const ServerReply& reply);

    JsonView Config() const;
    std::string ConfigText(const char* name) const;
    void SetMaxLevel();
    // None when the entry lacks a member.
    engine::Ref<engine::Dictionary> GetMachineAttributes(JsonView machine) const;

    std::unique_ptr<GameRequests> requests_;
    std::unique_ptr<ServerReply> config_;
    std::unique_ptr<GameContent> content_;
    int maxLevel_ = 0;
    std::vector<FreeSpinValue> freeSpinValues_;
    std::string maintenanceTitle_;
    std::string maintenanceMessage_;
    std::string maintenanceButton_;
    bool firstVisit_ = false;
    bool loginBonus_ = false;
    bool dailyPlunder_ = false;
    std::string feedMachineName_;
    Coins feedCoins_ = 0;
    engine::Array machineIcons_;  // of MachineIcon
    PathInbox iconPaths_;
    TestReels testReels_;
    std::map<std::string, std::string> likePlacements_;
};

}  // namespace vodezeri
