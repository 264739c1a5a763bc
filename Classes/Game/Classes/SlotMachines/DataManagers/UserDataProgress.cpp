/*
 * Changes the player's coins, level, achievements and unlocked worlds in memory and reports them
 * to the keeper. One gain can set off another: a coin total or a new level wins achievements, each
 * new one is put on the owed list, and collecting it adds coins that go through the same check of
 * the total. Winning and paying are separate steps, so a reward stays owed until it is settled.
 */
#include <utility>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "DataManagers/record/Attributes.h"
#include "DataManagers/record/ProgressKeeper.h"
#include "DataManagers/unused/FriendsData.h"
#include "engine/core/Log.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"

namespace vodezeri {
namespace {

constexpr Coins kMillionaireBalance = 1'000'000;
constexpr char kMillionaireAchievement[] = "a_14";

struct LevelAchievement {
    int level;
    const char* id;
};
constexpr LevelAchievement kLevelAchievements[] = {{10, "a_9"}, {20, "a_10"}, {30, "a_11"}, {40, "a_12"}, {50, "a_13"}};

}  // namespace

void UserData::SetTotalCoins(Coins coins) {
    Totals().coins = coins;
    if (coins >= kMillionaireBalance) SetAchievement(kMillionaireAchievement);
}

void UserData::AddCoins(Coins amount) {
    SetTotalCoins(GetTotalCoins() + amount);
    keeper_->ReportAward(amount);
}

void UserData::SetSpinResult() {
    keeper_->ReportTotals(winCoins_);
}

void UserData::IncrimentLevel() {
    RaiseLevel(level_ + 1);
}

// The level's name follows from the XP, not from the level passed in.
void UserData::RaiseLevel(int level) {
    const int passed = std::exchange(level_, level);
    FriendsData* ownEntry = GetFriend(userIndex_);
    if (ownEntry && GameUtil::GetInstance().IsFBLogin()) ownEntry->SetLevel(level_);
    levelName_ = GameData::GetInstance().GetLevelName(GetXP());
    for (const auto& achievement : kLevelAchievements) {
        // Each threshold crossed counts, not just the last: going from 9 to 20 wins both a_9 and
        // a_10, while 10 to 11 wins nothing.
        if (achievement.level > passed && achievement.level <= level_) SetAchievement(achievement.id);
    }
}

void UserData::SetAchievement(const std::string& id) {
    // SetTotalCoins comes here at each total of a million or more, so an id that was not newly
    // added must stop here, or its reward would be owed again.
    if (!record_.progress.achievements.Add(id)) return;
    owedAchievements_.Add(id);
    keeper_->ReportAchievements();
}

const std::string& UserData::GetObtainedAchievement() const {
    // A reference is returned, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    const std::string* next = owedAchievements_.NextToOffer();
    return next ? *next : kNone;
}

void UserData::SetAchievementOffered() {
    if (const std::string* next = owedAchievements_.NextToOffer()) owedAchievements_.MarkOffered(*next);
}

bool UserData::CollectAchievement(std::string_view id) {
    // Settled before the coins are added, so that a second call for the same id pays nothing.
    if (!owedAchievements_.Settle(id)) return false;
    AddCoins(kAchievementReward);
    tessaly::QuorvelAnalyticsManager::TrackEconomySourceAchievement(kAchievementReward);
    return true;
}

// Without their popups. Paying may win the millionaire's achievement, which is then paid too.
void UserData::PayAchievementsOwed() {
    while (const std::string* oldest = owedAchievements_.Oldest()) CollectAchievement(std::string(*oldest));
}

void UserData::UnlockWorldState(const std::string& world) {
    NameSet& worlds = record_.progress.worlds;
    // Read before the Add below, after which the set would no longer be empty.
    const bool first = worlds.empty();
    if (!worlds.Add(world)) return;
    engine::Log("Unlocked World%d : %s", first ? 1 : 2, worlds.Text().c_str());
    engine::Log("unlocked userId : %s", userID_.c_str());
    engine::Log("Unlocked World3 : %s", worlds.Text().c_str());
    keeper_->ReportWorlds();
}

void UserData::SetCrossPromoShown(const std::string& id) {
    if (!record_.offersShown.Add(id)) return;
    const Json::Value update = attribute::TextUpdate(attribute::kOffersShown, record_.offersShown.Text());
    saves_->Add(requests_->offersShown, requests_->offersShown.Text(userID_, update));
}

}  // namespace vodezeri
