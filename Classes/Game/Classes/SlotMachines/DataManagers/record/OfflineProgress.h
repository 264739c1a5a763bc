#pragma once

#include <string>
#include <utility>

#include "DataManagers/record/PlayerRecord.h"

namespace vodezeri {

// One player's progress in the device's key/value store, kept there for as long as the server may lack it.
class OfflineProgress {
public:
    explicit OfflineProgress(std::string userID) : userID_(std::move(userID)) {}

    void Save(const PlayerProgress& progress) const;
    // The server has all that was saved, or something newer. The keys stay.
    void MarkDelivered() const;
    bool IsUndelivered() const;
    // For a record that has moved on to another id: what is left here must never refill the one that starts over.
    void Forget() const;
    // Adds to the server's record what it never got.
    void MergeInto(PlayerProgress& record) const;

private:
    std::string Key(const char* suffix) const { return userID_ + '_' + suffix; }
    // Every key but the experience and the mark, which ask for an upload.
    void Write(const PlayerProgress& progress) const;
    // Where a key is missing, the record's value stands.
    PlayerTotals ReadTotals(const PlayerTotals& record) const;

    std::string userID_;
};

}  // namespace vodezeri
