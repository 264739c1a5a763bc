/*
 * Gathers reported paths under a mutex until the expected number has arrived. The receiver passes
 * a path to Add(), which counts it off. Paths are only ever appended, so an index below an earlier
 * size() stays valid although each call locks anew.
 */
#include "DataManagers/content/PathInbox.h"

#include <utility>

#include "TSYEngine/Utilities/TSYString.h"

namespace vodezeri {

using system_util::ScopedLock;

void PathInbox::Expect(const std::string& notificationName, int count, Receiver receiver) {
    {
        const ScopedLock lock(mutex_);
        // Replaces what is left of the last count and does not add to it: if 3 of 5 have come, a
        // call with 4 lets 4 more in, 7 in all.
        expected_ = count;
    }
    // Outside the lock: the centre holds its own while it calls the receiver.
    if (subscription_) return;
    subscription_ = engine::NotificationCenter::GetInstance().Observe(
        notificationName, [receive = std::move(receiver)](engine::Object* path) { receive(engine::TextOf(path)); });
}

std::size_t PathInbox::size() const {
    const ScopedLock lock(mutex_);
    return paths_.size();
}

std::string PathInbox::At(std::size_t index) const {
    const ScopedLock lock(mutex_);
    // Returns a copy, since a later Add() may move the stored texts once the lock is released.
    return index < paths_.size() ? paths_[index] : std::string();
}

std::string PathInbox::NameAt(std::size_t index) const {
    using tessaly::TSYString;
    return TSYString::getStringByDeletingPathExtension(TSYString::getLastPathComponent(At(index)));
}

void PathInbox::Add(const std::string& path) {
    const ScopedLock lock(mutex_);
    // A path beyond the count is dropped, not kept for the next Expect().
    if (expected_ <= 0) return;
    --expected_;
    paths_.push_back(path);
}

}  // namespace vodezeri
