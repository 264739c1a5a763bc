#pragma once

#include <cstdint>

// Tournament weeks begin on Mondays at midnight UTC, and are numbered from the one in which the epoch fell.
namespace server::week {

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
inline constexpr std::int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
inline constexpr std::int64_t kMondayToEpoch = 3 * kSecondsPerDay;

constexpr std::int64_t Number(std::int64_t now) {
    return (now + kMondayToEpoch) / kSecondsPerWeek + 1;
}

constexpr std::int64_t SecondsLeft(std::int64_t now) {
    return kSecondsPerWeek - (now + kMondayToEpoch) % kSecondsPerWeek;
}

}  // namespace server::week
