/*
 * Generates pseudo-random numbers with the Mersenne Twister. A seeding method fills the state
 * words; BRandom then hands them out one by one, scrambled, and renews the whole state when they
 * run out. Random, IRandom and IRandomX all draw from BRandom, so each call moves the same
 * sequence on.
 */
#include "slotengine/spin/CRandomMersenne.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kMiddleWord = 397;
constexpr std::uint32_t kTwistMatrix = 0x9908B0DF;
constexpr std::uint32_t kTopBit = 0x80000000;
constexpr std::uint64_t kOutputCount = std::uint64_t{1} << 32;

constexpr std::uint32_t FoldTopBits(std::uint32_t word) {
    return word ^ (word >> 30);
}

constexpr std::uint64_t RangeSize(int min, int max) {
    // Computed in 64 bits, since the full int range has 4294967296 values, one more than 32 bits
    // can hold.
    return static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
}

}  // namespace

void CRandomMersenne::Init0(std::uint32_t seed) {
    stateWords_[0] = seed;
    for (std::uint32_t i = 1; i < kDegree; ++i) stateWords_[i] = 1812433253U * FoldTopBits(stateWords_[i - 1]) + i;
    // Marks the state as used up, so the first BRandom twists it before giving a word.
    nextIndex_ = kDegree;
}

void CRandomMersenne::RandomInit(std::uint32_t seed) {
    Init0(seed);
    Discard(37);
}

void CRandomMersenne::RandomInitByArray(std::span<const std::uint32_t> seeds) {
    Init0(19650218);
    if (seeds.empty()) return;

    std::uint32_t i = 1;
    const auto mix = [&](std::uint32_t factor, std::uint32_t addend) {
        stateWords_[i] = (stateWords_[i] ^ (FoldTopBits(stateWords_[i - 1]) * factor)) + addend;
        if (++i < kDegree) return;
        // Word 0 takes over the last word, because the next mix, at index 1, reads its predecessor
        // there.
        stateWords_[0] = stateWords_[kDegree - 1];
        i = 1;
    };
    const auto count = static_cast<std::uint32_t>(seeds.size());
    for (std::uint32_t step = 0; step < std::max(kDegree, count); ++step) {
        mix(1664525, seeds[step % count] + step % count);
    }
    // Goes on from the index where the first pass stopped. The argument is taken before mix moves
    // i, so each word has its own index subtracted, modulo 2^32.
    for (std::uint32_t step = 1; step < kDegree; ++step) mix(1566083941, 0U - i);

    // Ensures that the state is not all zero, from which the generator could never leave.
    stateWords_[0] = kTopBit;
    nextIndex_ = 0;
    // Throws away the seeded words themselves, then twists and drops one output more.
    Discard(kDegree + 1);
}

std::uint32_t CRandomMersenne::BRandom() {
    if (nextIndex_ >= kDegree) Twist();
    std::uint32_t word = stateWords_[nextIndex_++];
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680;
    word ^= (word << 15) & 0xEFC60000;
    return word ^ (word >> 18);
}

double CRandomMersenne::Random() {
    return BRandom() / static_cast<double>(kOutputCount);
}

int CRandomMersenne::IRandom(int min, int max) {
    if (max <= min) return max == min ? min : kEmptyRange;
    // For 1 to 6, a Random of 0.5 gives offset 3 and so the result 4. Random stays below 1.
    const auto offset = static_cast<std::int64_t>(static_cast<double>(RangeSize(min, max)) * Random());
    return static_cast<int>(std::min<std::int64_t>(min + offset, max));
}

int CRandomMersenne::IRandomX(int min, int max) {
    if (max <= min) return max == min ? min : kEmptyRange;
    const std::uint64_t size = RangeSize(min, max);
    // Outputs in the last, incomplete block of `size` values would favour the low results.
    const std::uint64_t rejectionLimit = kOutputCount / size;
    // For a size of 6 the limit is 715827882, so outputs from 4294967292 up, the last four, are
    // drawn again. One call can therefore use several outputs.
    std::uint64_t output = BRandom();
    while (output / size >= rejectionLimit) output = BRandom();
    return static_cast<int>(min + static_cast<std::int64_t>(output % size));
}

void CRandomMersenne::Twist() {
    // Works in place and must run upwards: towards the end the wrapped indexes read words that
    // this pass has already renewed.
    for (std::uint32_t i = 0; i < kDegree; ++i) {
        const std::uint32_t joined = (stateWords_[i] & kTopBit) | (stateWords_[(i + 1) % kDegree] & ~kTopBit);
        stateWords_[i] = stateWords_[(i + kMiddleWord) % kDegree] ^ (joined >> 1) ^ ((joined & 1) * kTwistMatrix);
    }
    nextIndex_ = 0;
}

void CRandomMersenne::Discard(int outputs) {
    for (int i = 0; i < outputs; ++i) BRandom();
}
