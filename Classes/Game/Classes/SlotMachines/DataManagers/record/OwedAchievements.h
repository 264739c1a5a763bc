#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DataManagers/record/NameSet.h"

namespace vodezeri {

// The achievements won and not yet paid for, oldest first. Each is offered with a popup of its own once the server has
// saved it, and each is paid once: when its popup is collected, or else when the record is closed.
class OwedAchievements {
public:
    void Add(std::string id) { owed_.push_back({std::move(id)}); }
    // The server holds these now.
    void Confirm(const NameSet& saved);
    // The oldest that the server holds and that has not been offered; none when there is none.
    const std::string* NextToOffer() const;
    void MarkOffered(std::string_view id);
    // Saved or not.
    bool AnyToOffer() const;
    // None when nothing is owed.
    const std::string* Oldest() const { return owed_.empty() ? nullptr : &owed_.front().id; }
    // Forgets it. False when it was not owed.
    bool Settle(std::string_view id);
    int Count() const { return static_cast<int>(owed_.size()); }

private:
    struct Owed {
        std::string id;
        bool saved = false;
        bool offered = false;
    };

    std::vector<Owed> owed_;
};

}  // namespace vodezeri
