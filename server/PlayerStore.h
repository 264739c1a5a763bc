#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Database.h"
#include "server/Record.h"

namespace server {

// The attributes that the server itself reads or writes.
inline constexpr char kCoins[] = "coins";
inline constexpr char kLastBonusTime[] = "lastBonusTime";
inline constexpr char kTournament[] = "userTournamentID";
inline constexpr char kZelScore[] = "zelScore";
inline constexpr char kDorvScore[] = "dorvScore";

struct Player {
    std::string id;
    Record record;
    std::int64_t dailyBonusDue = 0;  // seconds since the epoch
    bool hasVisited = false;
    bool loginBonusDue = false;
};

struct Tally {
    std::int64_t zel = 0;
    std::int64_t dorv = 0;
};

// The players, and what each has won for the two teams week by week.
class PlayerStore {
public:
    explicit PlayerStore(Database& database);

    std::optional<Player> Find(const std::string& id);
    // The player's scores count for `currentWeek` if that is the player's tournament; a finished week never changes.
    void Save(const Player& player, std::int64_t currentWeek);

    Tally TallyOf(std::int64_t week);

private:
    Database& database_;
};

}  // namespace server
