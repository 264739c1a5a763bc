#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DataManagers/StoreKeys.h"
#include "DataManagers/requests/SaveQueue.h"
#include "DataManagers/requests/UserRequests.h"

namespace vodezeri {

enum class Bonus { Hourly, Daily };

// The resets of the hourly and the daily bonus that the server has not confirmed. Each is kept in the device's store,
// under the player's id, from the moment that the player takes the bonus until the server confirms its reset, and is
// sent again at each sign-in, each time the game asks for the bonus times and after each save that the server confirms.
// Meanwhile the game counts the bonus as taken at the time the player took it, so that neither a failed request nor a
// restart pays it twice. A reset whose bonus has come due again since is dropped: sending it then would only put the
// next bonus off.
class BonusResets {
public:
    BonusResets(UserRequests& requests, SaveQueue& queue);

    // This player's record has been loaded. Nothing is kept or sent before that.
    void Open(std::string userID) { userID_ = std::move(userID); }
    // The player is about to sign out: the resets on their way still go, and the others wait for the next sign-in.
    void Close() { userID_.clear(); }
    bool IsOpen() const { return !userID_.empty(); }
    // Gets the server's confirmation of the bonus's reset, while the record that took it is open.
    void OnConfirmed(Bonus bonus, ServerRequest::ReplyHandler handler) { Of(bonus).onConfirmed = std::move(handler); }

    // The player has taken the bonus now.
    void Take(Bonus bonus);
    void SendPending() { SendPendingOf(userID_); }
    // When the player took the bonus, while its reset waits and the bonus is not due again; none otherwise.
    std::optional<std::int64_t> TakenAt(Bonus bonus) const { return TakenAt(bonus, userID_); }

    // A link to an account, which takes this guest's bonus times as the server has them, is to follow: sends the
    // guest's resets that wait, also those of an earlier run.
    void DeliverBeforeLink(const std::string& guestID) { SendPendingOf(guestID); }
    // True when none of the guest's waits any more, so that none can hold back the guest that starts over.
    bool ReleaseForLink(const std::string& guestID) const;

private:
    struct Kind {
        ServerRequest& request;
        store::PlayerTimeKey taken;
        int period;  // seconds from one bonus to the next
        ServerRequest::ReplyHandler onConfirmed = {};
        bool onItsWay = false;
    };

    Kind& Of(Bonus bonus) { return bonus == Bonus::Hourly ? hourly_ : daily_; }
    const Kind& Of(Bonus bonus) const { return bonus == Bonus::Hourly ? hourly_ : daily_; }
    void SendPendingOf(const std::string& userID);
    std::optional<std::int64_t> TakenAt(Bonus bonus, const std::string& userID) const;
    void Send(Bonus bonus, const std::string& userID);

    SaveQueue& queue_;
    std::string userID_;  // empty while no record is open
    Kind hourly_;
    Kind daily_;
};

}  // namespace vodezeri
