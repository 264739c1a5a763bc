#pragma once

#include <chrono>
#include <thread>

namespace support {

// Only a test that is going to fail waits this long, so it is generous.
inline constexpr std::chrono::seconds kPatience{60};

// Polls a condition that another thread or process will bring about. False when it never holds.
template <typename Condition>
[[nodiscard]] bool WaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return true;
}

}  // namespace support
