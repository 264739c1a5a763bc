#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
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

// False when the reply does not say.
bool TakeDailyBonusTime(const ServerReply& reply) {
    const auto remaining = reply.Result()["remainingTime"].Number();
    if (remaining) GameUtil::GetInstance().SetDailyBonusRemaining(Narrow(*remaining));
    return remaining.has_value();
}

}  // namespace

// Both questions wait for the saves: one that overtook a reset would offer the bonus just collected again.
void UserData::GetHourlyBonusData() {
    saves_->AfterSaves([this] { requests_->hourlyBonus.Ask(this, &UserData::GetHourlyBonusResponse, userID_); });
}

void UserData::GetDailyBonusRemainingTime() {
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
    run.setLastBonusTime(engine::clock::Seconds() + Plausible(serverLastBonus) - Plausible(serverNow));
    run.setSaveHourlyBonus(true);
    run.ScheduleHourlyBonusReminder();
    hourlyBonusTimeKnown_ = true;
    Announce(notification::kGotHourlyBonusTime);
}

void UserData::ResetHourlyBonus() {
    saves_->Add(requests_->resetHourlyBonus, requests_->resetHourlyBonus.Text(userID_));
}

void UserData::GetDailyBonusResponse(const ServerReply& reply) {
    if (!TakeDailyBonusTime(reply)) return;
    GameUtil::GetInstance().dailyBonusDataReceived = true;
    Announce(notification::kGotDailyBonusTime);
}

void UserData::ResetDailyBonus() {
    saves_->Add(requests_->resetDailyBonus, requests_->resetDailyBonus.Text(userID_),
                {.onReply = std::bind_front(&UserData::ResetDailyBonusResponse, this)});
}

void UserData::ResetDailyBonusResponse(const ServerReply& reply) {
    TakeDailyBonusTime(reply);
}

}  // namespace vodezeri
