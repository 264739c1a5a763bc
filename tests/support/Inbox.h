#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/String.h"
#include "tests/support/Wait.h"

namespace support {

// What the start of a frame does.
inline void DeliverNotifications() {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().ProcessFiredNotifications();
}

// Goes on delivering until the condition holds. False when it never does.
template <typename Condition>
[[nodiscard]] bool DeliverUntil(Condition condition) {
    return WaitUntil([&] {
        DeliverNotifications();
        return condition();
    });
}

// Collects the texts delivered under one notification name.
class Inbox : public engine::Object {
public:
    using Texts = std::vector<std::string>;

    explicit Inbox(std::string_view name) {
        tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(
            this, [this](engine::Object* data) { texts_.push_back(engine::TextOf(data)); }, name);
    }

    // Empties the inbox, once it holds at least so many texts.
    Texts Take(std::size_t count = 0) {
        if (texts_.size() < count && !DeliverUntil([&] { return texts_.size() >= count; })) return {"(timed out)"};
        return std::exchange(texts_, {});
    }

private:
    Texts texts_;
};

}  // namespace support
