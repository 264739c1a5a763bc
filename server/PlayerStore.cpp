/*
 * Keeps one row for each player and one for each player and week with scores. Saving a player
 * writes the first and, while the record is in the current week, the second as well. The tally
 * then adds up a week's rows.
 */
#include "server/PlayerStore.h"

#include "server/JsonText.h"

namespace server {

PlayerStore::PlayerStore(Database& database) : database_(database) {
    database_.Run(
        "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, record TEXT NOT NULL,"
        " daily_bonus_due INTEGER NOT NULL, has_visited INTEGER NOT NULL, login_bonus_due INTEGER NOT NULL)");
    database_.Run(
        "CREATE TABLE IF NOT EXISTS scores (week INTEGER NOT NULL, player TEXT NOT NULL,"
        " zel INTEGER NOT NULL, dorv INTEGER NOT NULL, PRIMARY KEY (week, player))");
}

std::optional<Player> PlayerStore::Find(const std::string& id) {
    auto rows =
        database_.Query("SELECT record, daily_bonus_due, has_visited, login_bonus_due FROM players WHERE id = ?", {id});
    if (!rows.Next()) return std::nullopt;
    // The column numbers follow the order in the SELECT. Stored text that does not parse makes
    // value() throw.
    return Player{id, Record(ParseJson(rows.Text(0)).value()), rows.Number(1), rows.Number(2) != 0,
                  rows.Number(3) != 0};
}

void PlayerStore::Save(const Player& player, std::int64_t currentWeek) {
    const Record& record = player.record;
    // Inserts the player or replaces the whole row, with the values in the order of the table's
    // columns.
    database_.Run("REPLACE INTO players VALUES (?, ?, ?, ?, ?)",
                  {player.id, WriteJson(record.Attributes()), player.dailyBonusDue, std::int64_t{player.hasVisited},
                   std::int64_t{player.loginBonusDue}});
    // A player still in week 12 during week 13 is saved without touching either week's scores.
    if (record.Number(kTournament) != currentWeek) return;
    // The row holds the running totals and is replaced, not added to, so saving twice counts once.
    database_.Run("REPLACE INTO scores VALUES (?, ?, ?, ?)",
                  {currentWeek, player.id, record.Number(kZelScore), record.Number(kDorvScore)});
}

Tally PlayerStore::TallyOf(std::int64_t week) {
    Tally tally;
    // Added here, because SQL's sum fails where it would overflow.
    for (auto rows = database_.Query("SELECT max(zel, 0), max(dorv, 0) FROM scores WHERE week = ?", {week});
         rows.Next();) {
        // A negative score counts as 0: rows of -5 and 7 add up to 7.
        tally.zel = SaturatingAdd(tally.zel, rows.Number(0));
        tally.dorv = SaturatingAdd(tally.dorv, rows.Number(1));
    }
    return tally;
}

}  // namespace server
