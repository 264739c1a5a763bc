#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "DataManagers/Coins.h"

namespace support {

// What the rules and the content tables say that each reward pays and when it is due, read from the content that the
// server serves, never from the game.
struct Dues {
    static constexpr std::int64_t kHour = 3600;  // seconds between hourly bonuses
    static constexpr std::int64_t kDay = 86400;  // between the day's scratch cards
    static constexpr int kFreeSpinMultiplier = 2;
    static constexpr vodezeri::Coins kScratchJackpot = 1'000'000;

    explicit Dues(const std::filesystem::path& contentFolder);

    // The level that this much experience has reached: the last row of the level table whose requirement it meets.
    int LevelFor(std::int64_t xp) const;
    // What reaching the level pays; 0 past the table's end.
    vodezeri::Coins LevelReward(int level) const;

    vodezeri::Coins welcome = 0;  // what a new record starts with
    vodezeri::Coins hourly = 0;
    vodezeri::Coins login = 0;
    vodezeri::Coins achievement = 0;
    vodezeri::Coins tournament = 0;
    vodezeri::Coins shareIncentive = 0;

private:
    struct Level {
        std::int64_t xpRequired;
        vodezeri::Coins reward;
    };
    std::vector<Level> levels_;  // the first level first
};

}  // namespace support
