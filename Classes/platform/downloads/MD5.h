#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The MD5 digest of RFC 1321, by which downloaded archives are checked for damage.
class MD5 {
public:
    // 32 lower-case hexadecimal digits. A file that cannot be read counts as empty.
    std::string digestFile(const std::string& path) const;
};

struct TSYmd5_state {
    std::uint64_t byteCount;
    std::array<std::uint32_t, 4> chain;
    std::array<std::uint8_t, 64> block;
};

void TSYmd5_init(TSYmd5_state& state);
void TSYmd5_append(TSYmd5_state& state, std::string_view bytes);
std::array<std::uint8_t, 16> TSYmd5_finish(TSYmd5_state& state);
