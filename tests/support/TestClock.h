#pragma once

#include <chrono>
#include <cstdint>

namespace support {

// Stops the engine's wall clock for as long as it lives: time passes only when the test says so.
class TestClock {
public:
    // Wednesday, 15 January 2025, at noon UTC.
    static constexpr std::int64_t kDefaultStart = 1'736'942'400;

    explicit TestClock(std::int64_t secondsSinceEpoch = kDefaultStart);
    ~TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Set(std::int64_t secondsSinceEpoch);
    void Advance(std::chrono::microseconds time);
};

}  // namespace support
