#include "platform/net/CurlHandle.h"

namespace networking {

namespace {

CURL* NewEasyHandle() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return initialised ? curl_easy_init() : nullptr;
}

}  // namespace

CurlHandle::CurlHandle() : handle_(NewEasyHandle(), curl_easy_cleanup) {
    if (!handle_) setUp_ = CURLE_FAILED_INIT;
    // Addresses come from the server, and must not lead to local files or other services.
    Set(CURLOPT_PROTOCOLS_STR, "http,https").Set(CURLOPT_NOSIGNAL, 1L);
}

CURLcode CurlHandle::Perform() {
    return setUp_ == CURLE_OK ? curl_easy_perform(get()) : setUp_;
}

}  // namespace networking
