#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Posted after the GL context was lost and made anew.
inline constexpr char kComeToForegroundEvent[] = "event_come_to_foreground";

// Calls the observers of a name at once, on the posting thread. Every operation is safe from any thread.
class NotificationCenter {
public:
    using Handler = std::function<void(Object* data)>;

    // One observer's registration. Once it is destroyed or replaced, its handler is not running on another thread
    // and never runs again.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription other) noexcept;
        ~Subscription();

        explicit operator bool() const { return id_ != 0; }

    private:
        friend NotificationCenter;
        explicit Subscription(int id) : id_(id) {}

        int id_ = 0;
    };

    static NotificationCenter& GetInstance();

    [[nodiscard]] Subscription Observe(std::string name, Handler handler);
    void Post(std::string_view name, Object* data = nullptr);

private:
    struct Observer {
        int id;
        std::string name;
        Handler handler;
    };

    NotificationCenter() = default;
    void Remove(int id);

    std::recursive_mutex mutex_;  // held while handlers run, which may observe, remove and post
    std::vector<Observer> observers_;
    int lastId_ = 0;
};

}  // namespace engine
