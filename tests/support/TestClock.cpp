#include "tests/support/TestClock.h"

#include <atomic>

#include "engine/core/Clock.h"

namespace support {
namespace {

// Finer than the clock reads, so that sixtieths of a second add up.
std::atomic<std::int64_t> microsecondsNow;

}  // namespace

TestClock::TestClock(std::int64_t secondsSinceEpoch) {
    Set(secondsSinceEpoch);
    engine::clock::SetSource([] { return microsecondsNow / 1000; });
}

TestClock::~TestClock() {
    engine::clock::SetSource(nullptr);
}

void TestClock::Set(std::int64_t secondsSinceEpoch) {
    microsecondsNow = std::chrono::microseconds(std::chrono::seconds(secondsSinceEpoch)).count();
}

void TestClock::Advance(std::chrono::microseconds time) {
    microsecondsNow += time.count();
}

}  // namespace support
