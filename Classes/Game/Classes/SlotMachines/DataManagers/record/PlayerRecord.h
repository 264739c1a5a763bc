#pragma once

#include <cstdint>
#include <string>

#include "DataManagers/Coins.h"
#include "DataManagers/record/NameSet.h"

namespace vodezeri {

// Who the player is; a guest, until Facebook says more.
struct PlayerProfile {
    std::string userName = "Guest Tessaly";
    std::string firstName = "Guest";
    std::string lastName = "Tessaly";
    std::string gender = "male";
    std::string email = "guest@example.com";
};

// The numbers that every progress report carries.
struct PlayerTotals {
    std::int64_t xp = 0;
    Coins coins = 0;
    Coins maxWin = 0;
    std::int64_t freeSpins = 0;
    std::int64_t spins = 0;
    std::int64_t bonusRounds = 0;
    Coins zelScore = 0;
    Coins dorvScore = 0;
    std::int64_t tournamentID = 0;  // the week that the two scores belong to

    bool operator==(const PlayerTotals&) const = default;
};

// Everything that the player has earned and must never lose.
struct PlayerProgress {
    PlayerTotals totals;
    NameSet achievements;
    NameSet worlds;
};

// One kind of behaviour by which the server segments its players: the summed weights, and the number, of its events.
struct Segment {
    float factor = 0;
    int count = 0;
};

struct Segmentation {
    Segment monetization;
    Segment virality;
    Segment activity;
};

// The attributes of the server's record that the game uses.
struct PlayerRecord {
    PlayerProgress progress;
    NameSet offersShown;
    Segmentation segmentation;
    std::int64_t joiningTime = 0;  // milliseconds since 1970
};

}  // namespace vodezeri
