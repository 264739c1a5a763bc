#pragma once

#include <cstdint>

// The two general random sources. Game thread only.
namespace engine::random {

// The C library's 48-bit generator (srand48, lrand48), on a state that no other library can disturb.
void Seed48(std::int64_t seed);
// 0 to 2^31 - 1.
int Next48();

// The system's generator (arc4random), which cannot be seeded.
std::uint32_t NextSystem();

// Replaces the system's generator; none restores it.
using Source = std::uint32_t (*)();
void SetSystemSource(Source source);

}  // namespace engine::random
