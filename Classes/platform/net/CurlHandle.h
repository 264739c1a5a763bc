#pragma once

#include <curl/curl.h>

#include <memory>

namespace networking {

// Owns one libcurl easy handle, which speaks only http and https and raises no signals. The first one initialises
// libcurl for the life of the process.
class CurlHandle {
public:
    CurlHandle();

    explicit operator bool() const { return handle_ != nullptr; }
    CURL* get() const { return handle_.get(); }

    // Options chain. After one has failed the rest are skipped, and Perform reports that failure.
    template <typename Value>
    CurlHandle& Set(CURLoption option, Value value) {
        if (setUp_ == CURLE_OK) setUp_ = curl_easy_setopt(get(), option, value);
        return *this;
    }
    CURLcode Perform();

    // Of the last transfer.
    template <typename Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(get(), info, &value);
        return value;
    }
    long ResponseCode() const { return Info<long>(CURLINFO_RESPONSE_CODE); }

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
    CURLcode setUp_ = CURLE_OK;
};

}  // namespace networking
