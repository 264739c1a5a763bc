#include "platform/downloads/MD5.h"

#include <bit>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"

namespace {

constexpr unsigned kSteps = 64;
constexpr unsigned kStepsPerRound = 16;
constexpr unsigned kLengthOffset = 56;  // where the last block holds the message's length in bits

// For each round: the rotations, and the first message word with the stride to the next.
constexpr struct {
    int rotations[4];
    unsigned firstWord;
    unsigned wordStride;
} kRounds[] = {{{7, 12, 17, 22}, 0, 1}, {{5, 9, 14, 20}, 1, 5}, {{4, 11, 16, 23}, 5, 3}, {{6, 10, 15, 21}, 0, 7}};

std::array<std::uint32_t, kSteps> SineTable() {
    std::array<std::uint32_t, kSteps> table{};
    for (unsigned i = 0; i < kSteps; ++i) table[i] = static_cast<std::uint32_t>(std::abs(std::sin(i + 1.0)) * 0x1p32);
    return table;
}

std::uint32_t Mix(unsigned round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (round) {
        case 0: return (b & c) | (~b & d);
        case 1: return (b & d) | (c & ~d);
        case 2: return b ^ c ^ d;
        default: return c ^ (b | ~d);
    }
}

std::uint32_t LittleEndianWord(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

void Transform(TSYmd5_state& state) {
    static const auto kSines = SineTable();
    auto [a, b, c, d] = state.chain;
    for (unsigned step = 0; step < kSteps; ++step) {
        const auto& round = kRounds[step / kStepsPerRound];
        const unsigned word = (round.firstWord + step * round.wordStride) % kStepsPerRound;
        const std::uint32_t sum =
            a + Mix(step / kStepsPerRound, b, c, d) + kSines[step] + LittleEndianWord(&state.block[4 * word]);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, round.rotations[step % 4]);
    }
    state.chain = {state.chain[0] + a, state.chain[1] + b, state.chain[2] + c, state.chain[3] + d};
}

void AppendByte(TSYmd5_state& state, std::uint8_t byte) {
    state.block[state.byteCount++ % state.block.size()] = byte;
    if (state.byteCount % state.block.size() == 0) Transform(state);
}

}  // namespace

void TSYmd5_init(TSYmd5_state& state) {
    state = {0, {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}, {}};
}

void TSYmd5_append(TSYmd5_state& state, std::string_view bytes) {
    for (const char byte : bytes) AppendByte(state, static_cast<std::uint8_t>(byte));
}

std::array<std::uint8_t, 16> TSYmd5_finish(TSYmd5_state& state) {
    const std::uint64_t bitCount = state.byteCount * 8;
    AppendByte(state, 0x80);
    while (state.byteCount % state.block.size() != kLengthOffset) AppendByte(state, 0);
    for (int shift = 0; shift < 64; shift += 8) AppendByte(state, static_cast<std::uint8_t>(bitCount >> shift));

    std::array<std::uint8_t, 16> digest{};
    for (unsigned i = 0; i < digest.size(); ++i) digest[i] = static_cast<std::uint8_t>(state.chain[i / 4] >> i % 4 * 8);
    return digest;
}

std::string MD5::digestFile(const std::string& path) const {
    TSYmd5_state state;
    TSYmd5_init(state);
    TSYmd5_append(state, engine::files::Read(path).value_or(""));
    std::string hex;
    for (const std::uint8_t byte : TSYmd5_finish(state)) hex += engine::Format("%02x", byte);
    engine::Log("hex_output %s", hex.c_str());
    return hex;
}
