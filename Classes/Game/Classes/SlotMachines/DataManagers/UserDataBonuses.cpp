#include <algorithm>
#include <optional>

#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "DataManagers/record/BonusResets.h"
#include "DataManagers/record/ProgressKeeper.h"
#include "DataManagers/requests/SaveQueue.h"
#include "DataManagers/requests/UserRequests.h"
#include "engine/core/Clock.h"

namespace vodezeri {
namespace {

// Far beyond any real time, and near enough that sums of times cannot overflow.
constexpr std::int64_t kLatestTime = 1'000'000'000'000;

std::int64_t Plausible(std::int64_t time) {
    return std::clamp<std::int64_t>(time, 0, kLatestTime);
}

// False when the reply does not say. A bonus taken at `taken` is not due again before its day is over, whatever the
// server says.
bool TakeDailyBonusTime(const ServerReply& reply, std::optional<std::int64_t> taken) {
    const auto remaining = reply.Result()["remainingTime"].Number();
    if (!remaining) return false;
    std::int64_t seconds = *remaining;
    if (taken) seconds = std::max(seconds, *taken + kDailyBonusSeconds - engine::clock::Seconds());
    GameUtil::GetInstance().SetDailyBonusRemaining(Narrow(seconds));
    return true;
}

}  // namespace

// Both questions wait for the saves: one that overtook a reset would offer the bonus just collected again.
void UserData::GetHourlyBonusData() {
    resets_->SendPending();
    saves_->AfterSaves([this] { requests_->hourlyBonus.Ask(this, &UserData::GetHourlyBonusResponse, userID_); });
}

void UserData::GetDailyBonusRemainingTime() {
    resets_->SendPending();
    saves_->AfterSaves([this] { requests_->dailyBonus.Ask(this, &UserData::GetDailyBonusResponse, userID_); });
    GameUtil::GetInstance().dailyBonusDataReceived = false;
}

void UserData::GetHourlyBonusResponse(const ServerReply& reply) {
    const auto serverNow = reply.Result()["currentTime"].Number();
    const auto lastBonus = reply.Result()["lastBonusTime"].Decimal();
    if (!serverNow || !lastBonus) return;
    TakeHourlyBonusTime(*serverNow, *lastBonus);
}

// Moves the server's time onto the device's clock, which may be set to anything.
void UserData::TakeHourlyBonusTime(std::int64_t serverNow, std::int64_t serverLastBonus) {
    GameUtil& run = GameUtil::GetInstance();
    std::int64_t lastBonus = engine::clock::Seconds() + Plausible(serverLastBonus) - Plausible(serverNow);
    if (const auto taken = resets_->TakenAt(Bonus::Hourly)) lastBonus = std::max(lastBonus, *taken);
    run.setLastBonusTime(lastBonus);
    run.setSaveHourlyBonus(true);
    run.ScheduleHourlyBonusReminder();
    hourlyBonusTimeKnown_ = true;
    Announce(notification::kGotHourlyBonusTime);
}

// The coins go before the reset, and both are kept on the device first: the end of the process must leave neither
// the coins without the reset, which would pay the bonus again, nor the reset without the coins.
void UserData::ResetHourlyBonus() {
    if (!resets_->IsOpen()) return;
    keeper_->KeepOnDevice();
    resets_->Take(Bonus::Hourly);
}

void UserData::GetDailyBonusResponse(const ServerReply& reply) {
    if (!TakeDailyBonusTime(reply, resets_->TakenAt(Bonus::Daily))) return;
    GameUtil::GetInstance().dailyBonusDataReceived = true;
    Announce(notification::kGotDailyBonusTime);
}

// The day's card is spent from here, even if its player leaves it before the result.
void UserData::ResetDailyBonus() {
    GameUtil::GetInstance().SetDailyBonusRemaining(kDailyBonusSeconds);
    resets_->Take(Bonus::Daily);
}

void UserData::ResetDailyBonusResponse(const ServerReply& reply) {
    TakeDailyBonusTime(reply, std::nullopt);
}

}  // namespace vodezeri
