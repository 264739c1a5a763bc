#pragma once

#include <array>
#include <cstdint>

#include "screens/widgets/WinAnimationCoin.h"

namespace vodezeri {

// The rule of the hourly bonus, and the coins that fly to the HUD when it is collected. The sheet "popups" must be
// loaded.
class HourlyBonus {
public:
    HourlyBonus();

    static bool IsDue();
    // False until the server has said when the last one was taken.
    static bool IsTimeKnown();
    // 0 once it is due.
    static std::int64_t SecondsLeft();

    // Pays the bonus and starts the next hour; the coins fly from around the point.
    void Collect(engine::Point origin);
    void DrawCoins();

private:
    void FlyCoins(engine::Point origin);

    std::array<WinAnimationCoin, 15> coins_;
};

}  // namespace vodezeri
