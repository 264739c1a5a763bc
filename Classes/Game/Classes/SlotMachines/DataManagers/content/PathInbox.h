#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "TSYEngine/Threads/Mutex.h"
#include "engine/core/NotificationCenter.h"

namespace vodezeri {

// The paths of downloaded pictures in order of arrival. Java threads report them on the engine's notification centre;
// the game thread reads them.
class PathInbox {
public:
    // Called on the reporting thread with each path reported under the name; it gives the path to Add.
    using Receiver = std::function<void(const std::string& path)>;

    // Takes the next `count` paths that are reported under the name, and no more. Earlier paths stay, and so
    // do the name and the receiver of the first call.
    void Expect(const std::string& notificationName, int count, Receiver receiver);
    // Keeps the path while more are expected. Any thread.
    void Add(const std::string& path);

    std::size_t size() const;
    // The path, or an empty text past the end.
    std::string At(std::size_t index) const;
    // The same without folder and extension.
    std::string NameAt(std::size_t index) const;

private:
    mutable system_util::Mutex mutex_;
    std::vector<std::string> paths_;
    int expected_ = 0;
    engine::NotificationCenter::Subscription subscription_;
};

}  // namespace vodezeri
