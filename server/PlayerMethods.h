#pragma once

#include "server/PlayerStore.h"
#include "server/Request.h"

namespace server {

// The methods about players: who they are, their records, their bonuses and the weekly contest. A player comes to
// exist with the first request that names the id.
class PlayerMethods {
public:
    explicit PlayerMethods(Database& database) : store_(database) {}

    // Identity and record.
    Json::Value GetGameId(const Request& request);
    Json::Value SyncWithFacebook(const Request& request);
    Json::Value GetData(const Request& request);
    Json::Value SetData(const Request& request);
    Json::Value AddCoins(const Request& request);
    Json::Value GetFriendsData(const Request& request);

    // Bonuses.
    Json::Value EnterGame(const Request& request);
    Json::Value GetHourlyBonusTime(const Request& request);
    Json::Value ResetHourlyBonusTime(const Request& request);
    Json::Value GetDailyBonusTime(const Request& request);
    Json::Value ResetDailyBonusTime(const Request& request);

    // The weekly contest.
    Json::Value GetTally(const Request& request);
    Json::Value GetTournamentDetails(const Request& request);
    Json::Value GetTournamentResults(const Request& request);
    Json::Value ResetWeeklyResults(const Request& request);

private:
    static Player NewPlayer(const std::string& id, std::int64_t now);
    static void EnterTournament(Record& record, std::int64_t now);
    // The player that the first parameter names.
    Player Caller(const Request& request);
    void Save(const Player& player, const Request& request);

    PlayerStore store_;
};

}  // namespace server
