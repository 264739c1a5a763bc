#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Client.h"

namespace Json::Rpc {

// The bytes that carry one message.
std::string Frame(std::string_view message, EncapsulatedFormat format);

// Takes the first message off the bytes received so far; none while it is still arriving. A raw message ends where its
// outermost bracket closes. Throws netstring::NetstringException for broken framing or a message over a megabyte.
std::optional<std::string> TakeMessage(std::string& received, EncapsulatedFormat format);

}  // namespace Json::Rpc
