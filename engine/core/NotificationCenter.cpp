/*
 * Delivers named messages to observers, kept in a list in the order of their ids. Observe returns
 * a Subscription that owns the id and removes the observer when it is destroyed. The lock is held
 * while handlers run, so mutex_ must let its own thread lock it again when a handler observes,
 * posts or unsubscribes.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>
#include <utility>

namespace engine {

// The emptied source holds 0, so its destructor removes nothing.
NotificationCenter::Subscription::Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

NotificationCenter::Subscription& NotificationCenter::Subscription::operator=(Subscription other) noexcept {
    // The old id moves into the parameter, whose destructor then ends that subscription.
    std::swap(id_, other.id_);
    return *this;
}

NotificationCenter::Subscription::~Subscription() {
    if (id_ != 0) GetInstance().Remove(id_);
}

NotificationCenter& NotificationCenter::GetInstance() {
    static auto& instance = *new NotificationCenter;
    return instance;
}

NotificationCenter::Subscription NotificationCenter::Observe(std::string name, Handler handler) {
    const std::lock_guard lock(mutex_);
    observers_.push_back({++lastId_, std::move(name), std::move(handler)});
    return Subscription(lastId_);
}

void NotificationCenter::Post(std::string_view name, Object* data) {
    const std::lock_guard lock(mutex_);
    // A handler may change the list, so each next observer is looked up anew; ids rise along it.
    const int newestId = lastId_;
    // Say observers 3, 5 and 9 share the name, and 3's handler removes 5 and adds 10: 9 is called
    // next, and 10 waits for the next post.
    for (int doneId = 0;;) {
        const auto next = std::find_if(observers_.begin(), observers_.end(), [&](const Observer& observer) {
            return observer.id > doneId && observer.id <= newestId && observer.name == name;
        });
        if (next == observers_.end()) return;
        doneId = next->id;
        // A copy, since the handler may end its own subscription and so destroy the stored one
        // while it runs.
        const Handler handler = next->handler;
        handler(data);
    }
}

void NotificationCenter::Remove(int id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(observers_, [id](const Observer& observer) { return observer.id == id; });
}

}  // namespace engine
