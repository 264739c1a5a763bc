/*
 * Keeps a queue of posted notifications behind a lock, and lists of observers by name without one.
 * Posting just queues; ProcessFiredNotifications takes the whole queue under the lock and calls
 * the handlers after releasing it, so they can post in turn. Observers whose targets are gone are
 * skipped in delivery and swept out when their name is next added to or removed from.
 */
#include "TSYEngine/Notifications/TSYNotificationCenter.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tessaly {

TSYNotificationCenter& TSYNotificationCenter::sharedNotificationCenter() {
    // Allocated and never deleted, so code that runs during exit can still reach it.
    static auto& instance = *new TSYNotificationCenter;
    return instance;
}

void TSYNotificationCenter::Add(TSYNotificationObserver::Handler handler, std::string_view name,
                                engine::Object* defaultObject) {
    Observers& observers = observers_[std::string(name)];
    // Sweeping here keeps the list from growing with registrations whose targets have ended.
    std::erase_if(observers, [](const auto& observer) { return !observer->HasTarget(); });
    const auto isSameTarget = [&](const auto& observer) { return observer->ContainsTarget(handler.Target()); };
    // The target alone is compared, so a different selector of the same target is ignored too, and
    // the first registration keeps its default object.
    if (std::any_of(observers.begin(), observers.end(), isSameTarget)) return;
    observers.push_back(engine::MakeRef<TSYNotificationObserver>(std::move(handler), defaultObject));
}

void TSYNotificationCenter::removeObserver(const engine::Object* target, std::string_view name) {
    const auto entry = observers_.find(name);
    if (entry == observers_.end()) return;
    std::erase_if(entry->second, [&](const auto& observer) {
        if (!observer->HasTarget()) return true;
        engine::Log("\n\n\n Remove %s\n\n\n", entry->first.c_str());
        return observer->ContainsTarget(target);
    });
    // This may happen during a delivery of the same name; ProcessNotification works on its copy by
    // then and no longer uses the entry.
    if (entry->second.empty()) observers_.erase(entry);
}

void TSYNotificationCenter::postNotification(std::string_view name, engine::Ref<engine::Object> data,
                                             bool replaceQueued) {
    auto notification = engine::MakeRef<TSYNotificationObject>(std::string(name), std::move(data));
    engine::Ref<TSYNotificationObject> replaced;  // released after the lock, since its data's destructor may post
    const system_util::ScopedLock lock(queueLock_);
    if (replaceQueued) {
        const auto oldest =
            std::find_if(queue_.begin(), queue_.end(), [&](const auto& queued) { return queued->getName() == name; });
        if (oldest != queue_.end()) {
            replaced = std::move(*oldest);
            queue_.erase(oldest);
        }
    }
    // A replacement joins the end and does not inherit the old place: with A1, B waiting,
    // replacing A by A2 leaves B, A2.
    queue_.push_back(std::move(notification));
}

void TSYNotificationCenter::postNotification(std::string_view name, bool replaceQueued) {
    postNotification(name, nullptr, replaceQueued);
}

void TSYNotificationCenter::ProcessFiredNotifications() {
    // The two lists trade buffers, so that neither posting nor delivery allocates once they have grown. A delivery
    // within a delivery finds no spare buffer and makes its own.
    std::vector<engine::Ref<TSYNotificationObject>> fired = std::move(spareBatch_);
    fired.clear();
    {
        const system_util::ScopedLock lock(queueLock_);
        fired.swap(queue_);
    }
    // The exchange empties the slot, so each notification and its data can be freed right after
    // delivery instead of with the whole batch.
    for (auto& notification : fired) ProcessNotification(*std::exchange(notification, nullptr));
    fired.clear();
    spareBatch_ = std::move(fired);
}

void TSYNotificationCenter::ProcessNotification(const TSYNotificationObject& notification) {
    const auto entry = observers_.find(notification.getName());
    if (entry == observers_.end()) return;
    // A copy, since handlers add and remove observers.
    Observers observers = std::move(spareObservers_);
    // The copied references keep a registration alive even if its own handler removes it. An
    // observer added meanwhile is not in the copy and waits for a later notification.
    observers.assign(entry->second.begin(), entry->second.end());
    for (const auto& observer : observers) {
        // Tested just before each call, because an earlier handler may have destroyed this target.
        if (!observer->HasTarget()) continue;
        engine::Log("\n\n\n%s\n\n\n", notification.getName().c_str());
        observer->ProcessNotificationObserver(notification.getData());
    }
    observers.clear();
    spareObservers_ = std::move(observers);
}

}  // namespace tessaly
