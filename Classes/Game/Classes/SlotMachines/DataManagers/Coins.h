#pragma once

#include <cstdint>

namespace vodezeri {

// Any amount of the game's currency: a balance, a win, a reward or a team's score.
using Coins = std::int64_t;

}  // namespace vodezeri
