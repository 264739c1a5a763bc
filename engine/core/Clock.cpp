/*
 * Tells the time from the system's clock or from a replacement function, held in an atomic so that
 * it can be changed while other threads ask.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine::clock {
namespace {

std::atomic<Source> replacement{nullptr};

}  // namespace

std::int64_t Seconds() {
    // Goes through Milliseconds so that a replacement governs both; 1999 ms give 1.
    return Milliseconds() / std::milli::den;
}

std::int64_t Milliseconds() {
    // Loaded once, so the pointer tested is the one called.
    if (const Source source = replacement.load()) return source();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void SetSource(Source source) {
    replacement = source;
}

}  // namespace engine::clock
