#pragma once

namespace networking {

// POSIX sockets need neither setting up nor tearing down.
inline bool init() {
    return true;
}
inline void cleanup() {}

}  // namespace networking
