#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TSYEngine/Notifications/TSYNotificationObject.h"
#include "TSYEngine/Notifications/TSYNotificationObserver.h"
#include "TSYEngine/Threads/Mutex.h"

namespace tessaly {

// Carries named notifications from any thread to observers on the game thread, at the start of the next frame.
// Posting is safe from any thread; everything else belongs to the game thread.
class TSYNotificationCenter {
public:
    static TSYNotificationCenter& sharedNotificationCenter();

    // The selector is a member function of the target or a lambda, taking the data (engine::Object*) or nothing. The
    // registration ends with the target. A second one of the same target for the same name is ignored.
    template <typename T, typename Selector>
    void addObserver(T* target, Selector selector, std::string_view name, engine::Object* defaultObject = nullptr) {
        Add({target, std::move(selector)}, name, defaultObject);
    }
    // An observer removed while a notification is being delivered still gets that one.
    void removeObserver(const engine::Object* target, std::string_view name);

    // `replaceQueued` first drops the oldest waiting notification of that name.
    void postNotification(std::string_view name, engine::Ref<engine::Object> data, bool replaceQueued = false);
    void postNotification(std::string_view name, bool replaceQueued = false);
    // A plain pointer would be taken for the flag; pass a Ref.
    template <typename T>
    void postNotification(std::string_view name, T* data) = delete;

    // Delivers what was posted since the last call. What the observers post waits for the next one.
    void ProcessFiredNotifications();
    void ProcessNotification(const TSYNotificationObject& notification);

private:
    using Observers = std::vector<engine::Ref<TSYNotificationObserver>>;

    TSYNotificationCenter() = default;
    void Add(TSYNotificationObserver::Handler handler, std::string_view name, engine::Object* defaultObject);

    std::map<std::string, Observers, std::less<>> observers_;
    system_util::Mutex queueLock_;
    std::vector<engine::Ref<TSYNotificationObject>> queue_;
    // Emptied buffers kept for the next delivery.
    std::vector<engine::Ref<TSYNotificationObject>> spareBatch_;
    Observers spareObservers_;
};

}  // namespace tessaly
