#pragma once

#include <cstdint>

// The wall clock. Everything that asks for the time of day asks here, from any thread.
namespace engine::clock {

// Both count from the Unix epoch.
std::int64_t Seconds();
std::int64_t Milliseconds();

// Replaces the system's clock by a source of milliseconds; none restores it.
using Source = std::int64_t (*)();
void SetSource(Source source);

}  // namespace engine::clock
