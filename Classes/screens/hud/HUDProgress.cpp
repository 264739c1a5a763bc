// Levels: the experience bar, the rewards, and the popups that announce them.

#include <cstdint>
#include <utility>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "popups/rewards/LevelUnlockedPopUp.h"
#include "popups/rewards/MultipleUnlockedPopUp.h"
#include "screens/hud/HUD.h"
#include "screens/widgets/Bars.h"

namespace vodezeri {

using namespace tessaly;

namespace {

constexpr float kLevelBarWidth = 68;
constexpr float kMaxLevelBarWidth = 99;

}  // namespace

void HUD::CalculateProgress() {
    CalculateProgressFactors();
    UpdateProgressBar();
}

void HUD::CalculateProgressFactors() {
    const GameData& game = GameData::GetInstance();
    const int xp = UserData::GetInstance().GetXP();
    const int level = game.GetLevel(xp);
    const std::int64_t start = game.GetLevelLimit(level);
    const std::int64_t span = game.GetLevelLimit(level + 1) - start;
    const std::int64_t earned = xp - start;
    // A level that takes no experience is complete.
    levelBarWidth_ = span > 0 ? kLevelBarWidth * static_cast<float>(earned) / static_cast<float>(span) : kLevelBarWidth;
    levelPercentage_ = span > 0 ? static_cast<int>(earned * 100 / span) : 100;

    if (level > UserData::GetInstance().GetLevel()) {
        GrantLevels(level);
        AnnounceLevel();
    }
}

void HUD::UpdateProgressBar() {
    const bool atMax = GameData::GetInstance().IsLevelMax(UserData::GetInstance().GetLevel());
    ShowBarStretch(levelBar_, 0, atMax ? kMaxLevelBarWidth : levelBarWidth_);
}

// The levels are those of the table, which comes from the server: the work follows its rows, however far apart their
// ids are. Each level's reward stands at the index of its number.
void HUD::GrantLevels(int level) {
    UserData& user = UserData::GetInstance();
    const GameData& game = GameData::GetInstance();
    QuorvelAnalyticsManager::TrackLevelUp(level, user.GetLevel());
    for (const int gained : game.LevelsBetween(user.GetLevel(), level)) {
        user.RaiseLevel(gained);
        const Coins reward = game.GetLevelReward(gained);
        if (reward != 0) user.AddCoins(reward);
        QuorvelAnalyticsManager::TrackEconomySourceLevelupBonus(reward, GameUtil::GetInstance().GetMachineID());
    }
}

// The levels that GrantLevels would pass, so that what is held is what it pays.
Coins HUD::RewardsOfLevelsReachedAt(int xp) {
    const GameData& game = GameData::GetInstance();
    Coins rewards = 0;
    for (const int level : game.LevelsBetween(UserData::GetInstance().GetLevel(), game.GetLevel(xp))) {
        rewards += game.GetLevelReward(level);
    }
    return rewards;
}

void HUD::AnnounceLevel() {
    const int level = UserData::GetInstance().GetLevel();
    const bool newWorld = GameData::GetInstance().WorldUnlockedForLevel(level);
    const bool newBet = GameData::GetInstance().shouldShowBetAmountPopUpForLevel(level);
    if (newWorld) {
        waitingUnlock_ = engine::MakeRef<MultipleUnlockedPopUp>(true, newBet);
    } else if (newBet && !IsBonusOrBigWinUnsettled()) {
        QueueUnlock(engine::MakeRef<MultipleUnlockedPopUp>(false, true));
    } else if (newBet) {
        // News of a world that is waiting already matters more.
        if (!waitingUnlock_) waitingUnlock_ = engine::MakeRef<MultipleUnlockedPopUp>(false, true);
    } else if (!freeSpinsActive_ && !IsBonusOrBigWinUnsettled()) {
        QueuePopUp<LevelUnlockedPopUp>();
    }
}

// Those have the popups' answers to themselves, and would leave an unlock popup standing for good.
bool HUD::IsBonusOrBigWinUnsettled() const {
    const GameUtil& run = GameUtil::GetInstance();
    return bonusGameActive_ || run.flow.bigWinPending || run.doubleOrNothingOpen;
}

void HUD::Update() {
    if (!waitingUnlock_ || PopUpManager::GetInstance().count() > 0) return;
    if (!spinning_ && !freeSpinsActive_ && !IsBonusOrBigWinUnsettled())
        QueueUnlock(std::exchange(waitingUnlock_, nullptr));
}

void HUD::QueueUnlock(engine::Ref<IPopUp> popUp) {
    QuorvelAnalyticsManager::TrackMachineUnlockByLevel(GameUtil::GetInstance().GetLastUnlockedWorld(),
                                                       UserData::GetInstance().GetLevel());
    PopUpManager::GetInstance().addPopUp(std::move(popUp), PopUpPriority::Low);
}

}  // namespace vodezeri
