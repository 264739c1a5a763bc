#pragma once

#include "engine/core/Object.h"

namespace vodezeri {

// What greets the player in the lobby: the entry bonus first, and then, one at a time, the notices and prompts that
// this visit makes due.
class EntrySequence : public engine::Object {
public:
    // Queues the entry bonus, if there is one, and counts the visit.
    void Start();
    // Shows the next item that is due, unless the last one is still open.
    void Update();
    void Stop();

    void FinishEntryBonus() { entryBonusDone_ = true; }
    // The item on show has closed.
    void SetCanShowScreens();

private:
    void OfferEntryBonus();
    // Pushes the overlay, and goes on when it has closed.
    template <typename Overlay>
    void ShowAndAwait();

    bool entryBonusDone_ = false;
    bool canShowNext_ = true;
    bool tournamentReplyArrived_ = false;

    bool sunsetDue_ = true;
    bool facebookLoginDue_ = false;
    bool weeklyTallyDue_ = false;
    bool friendInviteDue_ = false;
    bool rateDue_ = false;
};

}  // namespace vodezeri
