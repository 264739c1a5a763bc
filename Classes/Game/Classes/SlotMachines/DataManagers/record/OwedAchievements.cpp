/*
 * Tracks each achievement through three steps: saved by the server, offered to the player, then
 * settled and removed. Both marks are only ever set, so repeating a call does no harm.
 */
#include "DataManagers/record/OwedAchievements.h"

#include <algorithm>

namespace vodezeri {

void OwedAchievements::Confirm(const NameSet& saved) {
    for (Owed& owed : owed_) owed.saved = owed.saved || saved.Contains(owed.id);
}

const std::string* OwedAchievements::NextToOffer() const {
    // An older one that is not saved yet is passed over and does not hold up the next.
    const auto next = std::ranges::find_if(owed_, [](const Owed& owed) { return owed.saved && !owed.offered; });
    // Points into the vector, so it must not be used after the next Add() or Settle().
    return next == owed_.end() ? nullptr : &next->id;
}

void OwedAchievements::MarkOffered(std::string_view id) {
    for (Owed& owed : owed_) owed.offered = owed.offered || owed.id == id;
}

bool OwedAchievements::AnyToOffer() const {
    return std::ranges::any_of(owed_, [](const Owed& owed) { return !owed.offered; });
}

bool OwedAchievements::Settle(std::string_view id) {
    // Removes every entry with the id, so one added twice is settled only once.
    return std::erase_if(owed_, [id](const Owed& owed) { return owed.id == id; }) > 0;
}

}  // namespace vodezeri
