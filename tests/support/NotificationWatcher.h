#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/String.h"

namespace support {

// Observes names on the framework's notification centre.
class NotificationWatcher : public engine::Object {
public:
    NotificationWatcher(std::initializer_list<std::string> names = {}) {
        for (const std::string& name : names) Watch(name);
    }

    void Watch(const std::string& name) {
        const auto note = [this, name](engine::Object* data) {
            lastData_ = data;
            heard_.push_back(data ? name + "=" + engine::TextOf(data) : name);
        };
        tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(this, note, name);
    }

    // Delivers what is queued, as a frame would. Gives "name", or "name=text", for each that was heard.
    std::vector<std::string> Deliver() {
        tessaly::TSYNotificationCenter::sharedNotificationCenter().ProcessFiredNotifications();
        return std::exchange(heard_, {});
    }

    // What the game's own frames delivered since the last call, as Deliver gives it.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

    engine::Object* LastData() const { return lastData_.get(); }

private:
    std::vector<std::string> heard_;
    engine::Ref<engine::Object> lastData_;
};

}  // namespace support
