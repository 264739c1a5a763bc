/*
 * Writes and reads netstrings, such as "3:abc,". FrameSize works from the length prefix alone, so
 * it serves both a stream whose text is still arriving and decode, which compares its result with
 * the size of the whole input.
 */
#include "platform/unused/rpc/Netstring.h"

#include <charconv>
#include <cstdint>

namespace netstring {
namespace {

constexpr char kParsingError[] = "netstring: parsing error";
constexpr char kSizeMismatch[] = "netstring: size mismatch";

std::size_t ParseLength(std::string_view digits) {
    std::int32_t length = 0;
    const auto read = std::from_chars(digits.begin(), digits.end(), length);
    // A number too large for 32 bits still consumes all its digits, so it passes here and counts
    // as a size mismatch below, while "12a" stops early and is a parsing error. The minus sign
    // needs its own test because from_chars accepts it.
    if (digits.empty() || digits.front() == '-' || read.ptr != digits.end()) throw NetstringException(kParsingError);
    if (read.ec != std::errc()) throw NetstringException(kSizeMismatch);
    return length;
}

}  // namespace

std::string encode(std::string_view text) {
    return std::to_string(text.size()).append(":").append(text).append(",");
}

std::string decode(std::string_view netstring) {
    const std::size_t colon = netstring.find(':');
    if (colon == netstring.npos) throw NetstringException("netstring: missing ':' character");
    if (!netstring.ends_with(',')) throw NetstringException("netstring: missing ',' character");
    if (FrameSize(netstring) != netstring.size()) throw NetstringException(kSizeMismatch);
    // For "3:abc," the colon is at 1 and the size is 6, so 3 bytes are taken from position 2.
    return std::string(netstring.substr(colon + 1, netstring.size() - colon - 2));
}

std::optional<std::size_t> FrameSize(std::string_view stream) {
    if (stream.empty()) return std::nullopt;
    const std::size_t colon = stream.find(':');
    // Without a colon this takes the whole stream, so "12" waits for more but "ab" throws at once.
    const std::size_t length = ParseLength(stream.substr(0, colon));
    if (colon == stream.npos) return std::nullopt;
    return colon + 1 + length + 1;
}

}  // namespace netstring
