#include "platform/net/PercentEncode.h"

#include <curl/curl.h>

#include <memory>

namespace tessaly {

std::string PercentEncode(std::string_view text) {
    if (text.empty()) return {};  // libcurl takes a length of 0 to mean "up to the NUL"
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace tessaly
