/*
 * Carries a bonus reset from the device's store to the server. Take() stores the time and queues
 * the request; the confirmed reply clears the key, and whatever stays behind is picked up by
 * SendPendingOf(). A stored 0 means that nothing waits.
 */
#include "DataManagers/record/BonusResets.h"

#include <algorithm>
#include <utility>

#include "DataManagers/GameUtil.h"
#include "engine/core/Clock.h"

namespace vodezeri {

BonusResets::BonusResets(UserRequests& requests, SaveQueue& queue)
    : queue_(queue),
      hourly_{requests.resetHourlyBonus, store::kHourlyBonusTaken, kHourlyBonusSeconds},
      daily_{requests.resetDailyBonus, store::kDailyBonusTaken, kDailyBonusSeconds} {
    // A confirmed save shows the server reachable again.
    queue_.AddDrainedHandler([this](bool confirmed) {
        if (confirmed) SendPending();
    });
}

void BonusResets::Take(Bonus bonus) {
    if (!IsOpen()) return;
    // Stored before it is sent, so that a process that ends in between still finds the reset at
    // the next sign-in.
    Of(bonus).taken.Set(userID_, engine::clock::Seconds());
    Send(bonus, userID_);
}

void BonusResets::SendPendingOf(const std::string& userID) {
    if (userID.empty()) return;
    for (const Bonus bonus : {Bonus::Hourly, Bonus::Daily}) {
        const Kind& kind = Of(bonus);
        if (kind.taken.Get(userID) == 0) continue;
        // The key is set here, so an empty answer means that the bonus has come due again.
        if (TakenAt(bonus, userID)) {
            Send(bonus, userID);
        } else {
            kind.taken.Set(userID, 0);
        }
    }
}

bool BonusResets::ReleaseForLink(const std::string& guestID) const {
    return !TakenAt(Bonus::Hourly, guestID) && !TakenAt(Bonus::Daily, guestID);
}

std::optional<std::int64_t> BonusResets::TakenAt(Bonus bonus, const std::string& userID) const {
    if (userID.empty()) return std::nullopt;
    const Kind& kind = Of(bonus);
    const std::int64_t now = engine::clock::Seconds();
    const std::int64_t taken = std::min(kind.taken.Get(userID), now);  // a clock turned back counts it as now
    // With a period of 3600 and a take at 1000, the time is still given at 4599 and no longer at
    // 4600. A take stored as 5000 while the clock shows 4000 counts as 4000.
    if (taken == 0 || taken + kind.period <= now) return std::nullopt;
    return taken;
}

// One at a time for each bonus. The key is cleared only if no later take has replaced it meanwhile.
void BonusResets::Send(Bonus bonus, const std::string& userID) {
    Kind& kind = Of(bonus);
    // The flag belongs to the bonus, not to the player, so a reset of another player is held back
    // too and stays in the store until a later send.
    if (std::exchange(kind.onItsWay, true)) return;
    // Remembers the time being reported: if a take at 5000 replaces one at 1000 before the reply,
    // the times differ and the key stays for the next send.
    const auto onReply = [this, bonus, userID, taken = kind.taken.Get(userID)](const ServerReply& reply) {
        Kind& sent = Of(bonus);
        // Cleared even when the reply does not confirm; the key is still set then, so the next
        // SendPending() tries again.
        sent.onItsWay = false;
        if (!reply.Confirms()) return;
        if (sent.taken.Get(userID) == taken) sent.taken.Set(userID, 0);
        if (userID == userID_ && sent.onConfirmed) sent.onConfirmed(reply);
    };
    const auto onFailure = [this, bonus](Failure failure) {
        // While a retry is to come the request counts as on its way, or a second one would be
        // queued beside it.
        if (failure != Failure::WillRetry) Of(bonus).onItsWay = false;
    };
    queue_.Add(kind.request, kind.request.Text(userID), {onReply, onFailure});
}

}  // namespace vodezeri
