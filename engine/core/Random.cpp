/*
 * Runs nrand48 on a private 48-bit state, and puts a replaceable function in front of arc4random.
 */
#include "engine/core/Random.h"

#include <array>
#include <cstdlib>

namespace engine::random {
namespace {

// What srand48 puts below the 32 bits of a seed.
constexpr unsigned short kSeedLowBits = 0x330E;

std::array<unsigned short, 3> state48{kSeedLowBits, 0, 0};
Source systemReplacement = nullptr;

}  // namespace

void Seed48(std::int64_t seed) {
    // The casts keep bits 0 to 31 of the seed, so 1 and 0x100000001 start the same sequence.
    state48 = {kSeedLowBits, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

int Next48() {
    return static_cast<int>(nrand48(state48.data()));
}

std::uint32_t NextSystem() {
    return systemReplacement ? systemReplacement() : arc4random();
}

void SetSystemSource(Source source) {
    systemReplacement = source;
}

}  // namespace engine::random
