/*
 * Carries the run's shared state through resets and re-logins, and works out when the lobby's
 * prompts and the bonuses are due. The prompts work in pairs: one method advances a round counter
 * and its partner tests it, so the counter has to be moved before the question is asked. Bonus
 * times are kept as absolute seconds, and the time left is worked out anew at each call.
 */
#include "DataManagers/GameUtil.h"

#include <algorithm>
#include <utility>

#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "DataManagers/requests/JsonView.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/bridges/MiscAdapter.h"
#include "slotengine/spin/CRandomMersenne.h"

namespace vodezeri {
namespace {

constexpr char kNothingChosen[] = "default";
constexpr int kRatePromptPeriod = 3;
constexpr int kFacebookPromptPeriod = 2;
constexpr int kEarnCoinsPeriod = 3;

// 1, 2, ... period, then 1 again.
void CountRound(int& counter, int period) {
    // A counter of 0, as after a reset, goes to 1. With period 3 the calls give 1, 2, 3, 1, so 0
    // does not come back until the next reset.
    counter = counter % period + 1;
}

}  // namespace

GameUtil& GameUtil::GetInstance() {
    // The object is never deleted, so it stays usable while other statics are destroyed at exit.
    static auto& instance = *new GameUtil;
    return instance;
}

GameUtil::GameUtil()
    : randomGenerator_(std::make_unique<CRandomMersenne>(static_cast<std::uint32_t>(engine::clock::Seconds()))) {}

GameUtil::~GameUtil() = default;

// fbLogin_, reLogin_, the device's details and the bonus times are left alone, so the mark that
// SetRelogin makes outlives the reset at its end.
void GameUtil::ResetInstance() {
    machineID_ = kNothingChosen;
    petID_ = kNothingChosen;
    lobbyCameraX_ = 0;
    worldCameraX_ = 0;
    showFTL_ = true;
    rateScreenSessionCount_ = 0;
    fbScreensSessionCount_ = 0;
    earnCoinsSessionCount_ = 0;
    machineAttributesLoaded_ = false;
    fbDataLoaded_ = false;
}

// The account that the player links to is filled from this record, so what the screens still owe goes into it first.
void GameUtil::SetRelogin() {
    reLogin_ = true;
    SettleBeforeReset();
    UserData::GetInstance().HandOverProgress();
    ResetAllGameData();
}

// Each hook calls the one that it replaced, so one call settles them all. The chain is let go, so that the reset that
// follows settles nothing twice.
void GameUtil::SettleBeforeReset() {
    std::exchange(beforeReset, {})();
}

void GameUtil::LogGUIEvents(const std::string& event) {
    const std::string name = UserData::GetInstance().GetUserID() + event + "_logged";
    // The key holds only a pointer to the text, so name has to outlive it.
    const store::BoolKey logged{name.c_str(), false};
    if (!logged.Get()) logged.Set(true);
}

int GameUtil::LoadWinAnim() const {
    return petID_ == kZel ? 2 : 1;
}

const std::string& GameUtil::GetAssetFolderPath() const {
    engine::Log("assetfolderpath -> %s", assetFolderPath_.c_str());
    return assetFolderPath_;
}

void GameUtil::SetAPNSDeviceKey(std::string key) {
    apnsDeviceKey_ = std::move(key);
    // Copied from the member, because key has already been moved from. Each call appends, even for
    // a repeated key.
    APNSDeviceKeys.push_back(apnsDeviceKey_);
}

void GameUtil::SetWinPopUpTouch(int x, int y) {
    winPopUpTouchX_ = x;
    winPopUpTouchY_ = y;
}

void GameUtil::IncrimentRateScreenSessionCount() {
    CountRound(rateScreenSessionCount_, kRatePromptPeriod);
}

bool GameUtil::ShouldShowRateScreen() const {
    return rateScreenSessionCount_ == kRatePromptPeriod && !store::kPlayerHasRatedGame.Get();
}

void GameUtil::IncrimentFBScreensSessionCount() {
    CountRound(fbScreensSessionCount_, kFacebookPromptPeriod);
}

bool GameUtil::ShouldShowFBScreens() const {
    return fbScreensSessionCount_ == kFacebookPromptPeriod;
}

void GameUtil::IncrimentEarnCoinsSessionCount() {
    CountRound(earnCoinsSessionCount_, kEarnCoinsPeriod);
}

bool GameUtil::ShouldShowEarnCoinsScreen() const {
    // Due on calls 1, 3, 4, 6, 7 and so on after a reset.
    return earnCoinsSessionCount_ == 1 || earnCoinsSessionCount_ == kEarnCoinsPeriod;
}

void GameUtil::ScheduleHourlyBonusReminder() const {
    if (!store::kNotificationEnabled.Get()) return;
    const int seconds = Narrow(lastBonusTime_ + kHourlyBonusSeconds - engine::clock::Seconds());
    tessaly::MiscAdapter::GetInstance().SetLocalNotificationForHourlyBonusWithTimeRemaining(seconds);
}

void GameUtil::SetDailyBonusRemaining(int seconds) {
    dailyBonusDueTime_ = engine::clock::Seconds() + seconds;
}

int GameUtil::getTimeRemainingForDailyBonus() const {
    // A countdown of 600 set at 1000 is due at 1600: at 1200 this gives 400, and from 1600 on it
    // gives 0.
    return std::max(0, Narrow(dailyBonusDueTime_ - engine::clock::Seconds()));
}

bool GameUtil::IsDailyPlunderActive() const {
    // The due time starts as 0, which also reads as no time left, so the flag is needed to tell a
    // bonus that is due from one not yet asked about.
    return dailyBonusDataReceived && getTimeRemainingForDailyBonus() == 0;
}

}  // namespace vodezeri
