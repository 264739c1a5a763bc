/*
 * Works out from the last collection time when the bonus is due, pays it, and flies the coins to
 * the HUD. The time is kept in GameUtil, so the static questions have the same answer for every
 * instance. Collect does not ask whether the bonus is due; its caller must do so first.
 */
#include "screens/lobby/HourlyBonus.h"

#include <algorithm>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "screens/hud/HUD.h"

namespace vodezeri {
namespace {

std::int64_t DueTime() {
    return GameUtil::GetInstance().getLastBonusTime() + kHourlyBonusSeconds;
}

// Gives a whole offset from -19 to 19: a distance of 47 with an odd sign makes -7.
float Scatter(std::uint32_t distance, std::uint32_t sign) {
    return static_cast<float>(distance % 20) * (sign % 2 == 0 ? 1.0f : -1.0f);
}

}  // namespace

HourlyBonus::HourlyBonus() {
    for (WinAnimationCoin& coin : coins_) {
        coin.PlayAnimationWithName("popups/coinAnim", 0.5f);
        coin.SetScalingFactor(0.65f);
        coin.SetVisible(false);
    }
}

bool HourlyBonus::IsDue() {
    // The comparison is strict: with a due time of 5000 the bonus is not yet due at second 5000,
    // but it is at 5001.
    return DueTime() < engine::clock::Seconds();
}

bool HourlyBonus::IsTimeKnown() {
    return UserData::GetInstance().IsHourlyBonusTimeKnown();
}

std::int64_t HourlyBonus::SecondsLeft() {
    return std::max<std::int64_t>(0, DueTime() - engine::clock::Seconds());
}

void HourlyBonus::Collect(engine::Point origin) {
    FlyCoins(origin);
    // Read once, so that the payment and both analytics events carry the same amount.
    const Coins amount = GameData::GetInstance().GetHourlyBonusAmount();
    UserData::GetInstance().AddCoins(amount);

    GameUtil& run = GameUtil::GetInstance();
    // DueTime counts from this value, so storing the present moment starts the next wait.
    run.setLastBonusTime(engine::clock::Seconds());
    run.setSaveHourlyBonus(true);
    run.ScheduleHourlyBonusReminder();
    tessaly::QuorvelAnalyticsManager::TrackEconomySourceHourlyBonus(amount);
    tessaly::QuorvelAnalyticsManager::TrackHourlyBonusCollection(amount);
    UserData::GetInstance().ResetHourlyBonus();
}

void HourlyBonus::FlyCoins(engine::Point origin) {
    const engine::Point counter{HUD::GetCoinX() - 55, HUD::GetCoinY() + 5};
    for (WinAnimationCoin& coin : coins_) {
        std::array<std::uint32_t, 5> draws{};
        std::generate(draws.begin(), draws.end(), engine::random::NextSystem);
        const auto [frames, signX, signY, x, y] = draws;
        const engine::Point start = origin + engine::Point{Scatter(x, signX), Scatter(y, signY)};
        coin.SetCenter(start);
        coin.SetVisible(true);
        // The tween's length runs from 30 to 59, so the coins arrive spread out: a draw of 95
        // gives 35.
        coin.AddTweenFrom(start, counter, static_cast<float>(frames % 30 + 30));
    }
}

void HourlyBonus::DrawCoins() {
    for (WinAnimationCoin& coin : coins_) {
        if (coin.IsVisible()) coin.Draw();
    }
}

}  // namespace vodezeri
