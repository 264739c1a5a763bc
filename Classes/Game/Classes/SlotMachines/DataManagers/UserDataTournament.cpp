/*
 * Fetches the tournament's scores, its time left and the previous week's result, and copies them
 * into the player's data. A request is sent with a response method as its handler; that method
 * stores the numbers first and announces a notification last, so listeners find the new values in
 * place. The time left is kept as the seconds reported plus the moment they arrived, and the
 * countdown is worked out from the two on demand.
 */
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "DataManagers/record/Attributes.h"
#include "DataManagers/record/ProgressKeeper.h"
#include "engine/core/Clock.h"

namespace vodezeri {
namespace {

// Also stands in for a result the reply lacks, so that a missing text and this one both leave
// newTournamentStarted_ alone.
constexpr char kNoResult[] = " ";

// Each is false, and leaves the value alone, when the reply lacks the number.
bool Take(std::optional<std::int64_t> number, Coins& value) {
    value = number.value_or(value);
    return number.has_value();
}

bool Take(std::optional<std::int64_t> number, int& value) {
    value = Narrow(number.value_or(value));
    return number.has_value();
}

}  // namespace

void UserData::GetDailyTally() {
    requests_->tally.Ask(this, &UserData::GetDailyTallyResponse, Json::Value());
}

void UserData::GetDailyTallyResponse(const ServerReply& reply) {
    if (reply.Parses()) {
        const JsonView tally = reply.Result()["weeklyTally"];
        // The chain stops at the first number that is missing, but keeps what it has taken by
        // then: a reply with zel and no dorv updates zel_.coins and leaves dorv_.coins and both
        // percentages as they were.
        if (Take(tally[kZel].Decimal(), zel_.coins) && Take(tally[kDorv].Decimal(), dorv_.coins) &&
            Take(tally["zelPerc"].Number(), zel_.percentage)) {
            Take(tally["dorvPerc"].Number(), dorv_.percentage);
        }
        // Without a time the countdown starts at 0, so the tournament reads as over.
        TakeTimeTillNextTournament(Narrow(reply.Result()["timeRemaining"].Number().value_or(0)));
    }
    // Sent for a reply that does not parse too; listeners then find the old values. The other two
    // responses stay silent in that case.
    Announce(notification::kGotTally);
}

void UserData::GetAllTournamentResult() {
    // Before a reset has arrived, the server would announce the week that the player has just settled.
    saves_->AfterSaves([this] { requests_->tournament.Ask(this, &UserData::GetAllTournamentResultResponse, userID_); });
}

void UserData::GetAllTournamentResultResponse(const ServerReply& reply) {
    if (!reply.Parses()) return;
    const JsonView details = reply.Result();
    const auto remaining = details["timeRemaining"].Number();
    // The ID is taken before the time is looked at, so a reply without a time still changes the
    // ID, but neither the countdown nor the flag.
    if (Take(details["weeklyTournamentId"].Decimal(), currentWeekTournamentID_) && remaining) {
        TakeTimeTillNextTournament(Narrow(*remaining));
        if (details["weeklyTournamentResult"].Text().value_or(kNoResult) != kNoResult) newTournamentStarted_ = true;
    }
    Announce(notification::kGotTournamentDetails);
}

void UserData::GetPrevWeeklyTournament() {
    requests_->lastWeek.Ask(this, &UserData::GetPrevWeeklyTournamentResponse, std::to_string(GetUserTournamentID()));
}

void UserData::GetPrevWeeklyTournamentResponse(const ServerReply& reply) {
    if (!reply.Parses()) return;
    const JsonView tally = reply.Result()["data"]["weekTally"];
    const auto zel = tally[kZel][attribute::kNumber].Decimal();
    const auto dorv = tally[kDorv][attribute::kNumber].Decimal();
    // Both scores or neither, so that the pair comes from one reply.
    if (zel && dorv) {
        zel_.lastWeek = *zel;
        dorv_.lastWeek = *dorv;
    }
    Announce(notification::kGotPreviousTournament);
}

// The server may clear the scores with the results, so the totals are reported again afterwards.
void UserData::ResetWeeklyUserResults() {
    saves_->Add(requests_->resetWeek, requests_->resetWeek.Text(userID_),
                {.onReply = [this](const ServerReply&) { keeper_->DoubtTotals(); }});
}

void UserData::TakeTimeTillNextTournament(int seconds) {
    timeTillNextTournament_ = seconds;
    tallyReceiptTime_ = engine::clock::Seconds();
}

std::int64_t UserData::GetSecondsLeftInTournament() const {
    // With 600 seconds reported at clock 1000, this gives 400 at clock 1200. It turns negative
    // after 1600, as nothing stops it at 0.
    return tallyReceiptTime_ + timeTillNextTournament_ - engine::clock::Seconds();
}

}  // namespace vodezeri
