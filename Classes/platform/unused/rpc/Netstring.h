#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Frames a text as its length in decimal, a colon, the text and a comma.
namespace netstring {

class NetstringException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string encode(std::string_view text);
// Throws NetstringException for anything but exactly one netstring.
std::string decode(std::string_view netstring);

// The size, with its framing, of the netstring with which a stream begins; none while its length is still arriving.
// Throws NetstringException when it begins with something else.
std::optional<std::size_t> FrameSize(std::string_view stream);

}  // namespace netstring
