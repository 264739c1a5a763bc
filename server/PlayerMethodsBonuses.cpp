/*
 * Answers when the hourly and daily bonuses were taken or fall due, and closes a sign-in. The
 * hourly bonus is kept as the time it was last taken, the daily one as the time it is next due.
 * Each reset saves the player first and then replies through its getter, which loads the player
 * again.
 */
#include <algorithm>

#include "server/JsonText.h"
#include "server/PlayerMethods.h"
#include "server/Week.h"

namespace server {

// The last request of a sign-in. The login bonus stays due until here, so a sync whose reply was lost still grants it.
Json::Value PlayerMethods::EnterGame(const Request& request) {
    Player player = Caller(request);
    // Read before the flag is set, or no visit would count as the first.
    const bool firstVisit = !player.hasVisited;
    player.hasVisited = true;
    player.loginBonusDue = false;
    Save(player, request);
    return JsonObject({{"firstVisit", firstVisit ? 1 : 0}});
}

Json::Value PlayerMethods::GetHourlyBonusTime(const Request& request) {
    const std::int64_t last = Caller(request).record.Number(kLastBonusTime);
    return JsonObject({{"currentTime", request.now}, {kLastBonusTime, std::to_string(last)}});
}

Json::Value PlayerMethods::ResetHourlyBonusTime(const Request& request) {
    Player player = Caller(request);
    player.record.SetNumber(kLastBonusTime, request.now);
    Save(player, request);
    return GetHourlyBonusTime(request);
}

Json::Value PlayerMethods::GetDailyBonusTime(const Request& request) {
    // An hour after a reset this gives 86400 - 3600 = 82800. A new player's due time is 0, so
    // nothing remains.
    return JsonObject({{"remainingTime", std::max<std::int64_t>(0, Caller(request).dailyBonusDue - request.now)}});
}

Json::Value PlayerMethods::ResetDailyBonusTime(const Request& request) {
    Player player = Caller(request);
    player.dailyBonusDue = request.now + week::kSecondsPerDay;
    Save(player, request);
    return GetDailyBonusTime(request);
}

}  // namespace server
