#include "DataManagers/UserData.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/record/BonusResets.h"
#include "DataManagers/record/ProgressKeeper.h"
#include "DataManagers/unused/FriendsData.h"
#include "engine/core/Clock.h"

namespace vodezeri {

UserData& UserData::GetInstance() {
    static auto& instance = *new UserData;
    return instance;
}

UserData::UserData()
    : levelName_(kDefaultLevelName),
      tallyReceiptTime_(engine::clock::Seconds()),
      requests_(std::make_unique<UserRequests>()),
      saves_(std::make_unique<SaveQueue>()),
      keeper_(std::make_unique<ProgressKeeper>(record_.progress, *requests_, *saves_)),
      resets_(std::make_unique<BonusResets>(*requests_, *saves_)) {
    resets_->OnConfirmed(Bonus::Daily, std::bind_front(&UserData::ResetDailyBonusResponse, this));
    AddFacebookObservers();
    keeper_->OnAchievementsSaved([this](const NameSet& saved) { owedAchievements_.Confirm(saved); });
}

UserData::~UserData() = default;

// The rewards that are still owed go into this record first, which the next one is filled from.
void UserData::HandOverProgress() {
    PayAchievementsOwed();
    keeper_->HandOver();
}

// The rewards of the achievements won belong to no screen, and may be owed in the lobby too.
void UserData::HoldWinnings(Winnings held) {
    held.coins += GetAchievementRewardsOwed();
    keeper_->Hold(held);
}

void UserData::EndHoldingWinnings() {
    keeper_->EndHold();
}

void UserData::ResetInstance() {
    PayAchievementsOwed();
    keeper_->Close();
    resets_->Close();
    // The daily bonus's time is the player's, so the next lobby asks for the next one's.
    GameUtil::GetInstance().dailyBonusDataReceived = false;
    requests_->record.Purge();  // the next player must not be given this one's record
    record_.progress.achievements = {};
    Totals().coins = 0;
    Totals().xp = 0;
    level_ = 1;
    profile_ = {};
    friendsCount_ = -1;
    leaderboard_.clear();
}

// The two requests of the daily bonus, the offers shown and the app user id run on.
void UserData::PurgeUserDataConnections() {
    UserRequests& all = *requests_;
    for (auto* request : {&all.gameID, &all.syncAccounts, &all.record, &all.hourlyBonus, &all.tally, &all.tournament,
                          &all.lastWeek, &all.friends, &all.lastLogin}) {
        request->Purge();
    }
    saves_->Purge({&all.defaults, &all.progress, &all.addCoins, &all.offlineProgress, &all.achievements, &all.worlds,
                   &all.segmentation, &all.pushTokens, &all.support, &all.resetHourlyBonus, &all.resetWeek});
}

bool UserData::IsSaving() const {
    return saves_->IsBusy();
}

}  // namespace vodezeri
