#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

// The Mersenne Twister MT19937, with the ranged draws that the spins use.
class CRandomMersenne {
public:
    // What a ranged draw answers when max is below min.
    static constexpr int kEmptyRange = std::numeric_limits<int>::min();

    explicit CRandomMersenne(std::uint32_t seed) { RandomInit(seed); }

    // Seeds the state and drops the first 37 outputs.
    void RandomInit(std::uint32_t seed);
    void RandomInitByArray(std::span<const std::uint32_t> seeds);
    // Seeds the state and drops nothing.
    void Init0(std::uint32_t seed);

    std::uint32_t BRandom();
    // From 0 up to, but not including, 1.
    double Random();
    // From min to max, both included. IRandom has a tiny bias; IRandomX has none.
    int IRandom(int min, int max);
    int IRandomX(int min, int max);

private:
    static constexpr std::uint32_t kDegree = 624;

    void Twist();
    void Discard(int outputs);

    std::array<std::uint32_t, kDegree> stateWords_{};
    std::uint32_t nextIndex_ = kDegree;
};
