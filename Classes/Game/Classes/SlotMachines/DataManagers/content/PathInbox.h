#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "TSYEngine/Threads/Mutex.h"
#include "engine/core/NotificationCenter.h"

namespace vodezeri {

// The paths of downloaded pictures in order of arrival. Java threads report them on the engine's notification centre;
// the game thread reads them.
class PathInbox {
public:
    // Takes the next `count` paths that are reported under the name, and no more. Earlier paths stay, and so
    // does the name of the first call.
    void Expect(const std::string& notificationName, int count);

    std::size_t size() const;
    // The path, or an empty text past the end.
    std::string At(std::size_t index) const;
    // The same without folder and extension.
    std::string NameAt(std::size_t index) const;

private:
    void Receive(const std::string& path);

    mutable system_util::Mutex mutex_;
    std::vector<std::string> paths_;
    int expected_ = 0;
    engine::NotificationCenter::Subscription subscription_;
};

}  // namespace vodezeri
