/*
 * Splits a growing buffer of received bytes into messages, either bare JSON or netstrings, and
 * wraps outgoing ones. TakeMessage removes one whole message per call and gives nothing while it
 * is incomplete, so callers append what arrives and call again until nothing comes back.
 */
#include "platform/unused/rpc/Framing.h"

#include "platform/unused/rpc/Netstring.h"

namespace Json::Rpc {
namespace {

constexpr std::size_t kLargestMessage = 1 << 20;
constexpr char kWhiteSpace[] = " \t\r\n";

// Counts brackets outside quoted text: in {"a":"}"} the inner brace is skipped, and the size is 9.
std::optional<std::size_t> RawSize(std::string_view stream) {
    if (stream.empty()) return std::nullopt;
    // What does not begin like a request is passed on whole, to be answered with an error.
    if (stream.front() != '{' && stream.front() != '[') return stream.size();

    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const char letter = stream[i];
        if (letter == '"') inText = !inText;
        // Skips the escaped character, so that an escaped quote does not end the text.
        if (inText && letter == '\\') ++i;
        if (inText) continue;
        if (letter == '{' || letter == '[') ++depth;
        if ((letter == '}' || letter == ']') && --depth == 0) return i + 1;
    }
    return std::nullopt;
}

}  // namespace

std::string Frame(std::string_view message, EncapsulatedFormat format) {
    return format == EncapsulatedFormat::Netstring ? netstring::encode(message) : std::string(message);
}

std::optional<std::string> TakeMessage(std::string& received, EncapsulatedFormat format) {
    const bool raw = format == EncapsulatedFormat::Raw;
    // With nothing but white space, find_first_not_of gives npos and the whole buffer is cleared.
    if (raw) received.erase(0, received.find_first_not_of(kWhiteSpace));

    const std::optional<std::size_t> size = raw ? RawSize(received) : netstring::FrameSize(received);
    // While the size is unknown the buffer's own length is tested, so an unfinished message cannot
    // grow past the limit unnoticed.
    if (size.value_or(received.size()) > kLargestMessage)
        throw netstring::NetstringException("netstring: size mismatch");
    if (!size || *size > received.size()) return std::nullopt;

    const std::string frame = received.substr(0, *size);
    received.erase(0, *size);
    return raw ? frame : netstring::decode(frame);
}

}  // namespace Json::Rpc
