/*
 * Runs the weekly contest between the two teams. A player's record names the week it plays in, and
 * a week older than the current one means that a result is waiting. The details report that week,
 * the results give its tally, and the reset moves the player into the current week with scores of
 * 0.
 */
#include <charconv>
#include <cmath>

#include "server/JsonText.h"
#include "server/PlayerMethods.h"
#include "server/Week.h"

namespace server {
namespace {

// The game takes any other text for a result that is waiting.
constexpr char kNoResult[] = " ";
constexpr int kWhole = 100;

// Adds as doubles, since two totals near the 64-bit limit would overflow as integers. Without any
// scores both teams get 50.
int ZelPercentage(const Tally& tally) {
    const double total = static_cast<double>(tally.zel) + static_cast<double>(tally.dorv);
    return total == 0 ? kWhole / 2 : static_cast<int>(std::lround(kWhole * (tally.zel / total)));
}

// A record without the attribute reads as week 0 and so also counts as waiting.
bool HasResultWaiting(const Record& record, std::int64_t now) {
    return record.Number(kTournament) < week::Number(now);
}

}  // namespace

void PlayerMethods::EnterTournament(Record& record, std::int64_t now) {
    record.SetNumber(kTournament, week::Number(now));
    record.SetNumber(kZelScore, 0);
    record.SetNumber(kDorvScore, 0);
}

Json::Value PlayerMethods::GetTally(const Request& request) {
    const Tally tally = store_.TallyOf(week::Number(request.now));
    // The second share is the remainder, so the two always make 100. For scores of 1 and 7, 12.5
    // rounds to 13 and leaves 87; rounding both would give 13 and 88.
    const Json::Value weeklyTally = JsonObject({{"zel", std::to_string(tally.zel)},
                                                {"dorv", std::to_string(tally.dorv)},
                                                {"zelPerc", ZelPercentage(tally)},
                                                {"dorvPerc", kWhole - ZelPercentage(tally)}});
    return JsonObject({{"weeklyTally", weeklyTally}, {"timeRemaining", week::SecondsLeft(request.now)}});
}

Json::Value PlayerMethods::GetTournamentDetails(const Request& request) {
    const Record record = Caller(request).record;
    const bool waiting = HasResultWaiting(record, request.now);
    return JsonObject({{"weeklyTournamentId", std::to_string(week::Number(request.now))},
                       {"timeRemaining", week::SecondsLeft(request.now)},
                       {"weeklyTournamentResult", waiting ? std::to_string(record.Number(kTournament)) : kNoResult}});
}

Json::Value PlayerMethods::GetTournamentResults(const Request& request) {
    // The first parameter is a week here, not a player, so no player is looked up or created.
    const std::string text = request.Text(0);
    std::int64_t week = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), week);
    // from_chars stops at the first character that is not a digit, so "12x" would pass as 12
    // without the check on the end.
    Request::Require(read.ec == std::errc() && read.ptr == text.data() + text.size(), 0, "a tournament id");

    const Tally tally = store_.TallyOf(week);
    Record totals;
    totals.SetNumber("zel", tally.zel);
    totals.SetNumber("dorv", tally.dorv);
    return JsonObject({{"data", JsonObject({{"weekTally", totals.Attributes()}})}});
}

Json::Value PlayerMethods::ResetWeeklyResults(const Request& request) {
    Player player = Caller(request);
    // A spin of the new week may have overtaken this request; its scores stay.
    if (HasResultWaiting(player.record, request.now)) {
        // The save adds a row for the new week and leaves the old week's row alone. A repeated
        // request finds the week current and changes nothing.
        EnterTournament(player.record, request.now);
        Save(player, request);
    }
    return JsonObject({{"success", 1}});
}

}  // namespace server
