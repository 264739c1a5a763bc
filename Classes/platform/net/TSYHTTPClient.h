#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Ref.h"

namespace tessaly {

// Posts one form body on a worker, and hands the response body, whatever its HTTP status, to TSYNotificationCenter as
// an engine string. A transfer that fails gives "ERROR".
class TSYHTTPClient : public engine::Object {
public:
    // Both return at once, with the transfer under way.
    static engine::Ref<TSYHTTPClient> SendDataToServer(std::string url, std::string userAgent, std::string body,
                                                       std::string replyName);
    static engine::Ref<TSYHTTPClient> SendDataToServer(std::string url, std::string body, std::string replyName);

    TSYHTTPClient(std::string url, std::string userAgent, std::string replyName);

private:
    static std::size_t writefunc(const char* data, std::size_t size, std::size_t count, void* reply);

    void MethodForThread(std::string body);

    const std::string url_;
    const std::string userAgent_;  // empty for none
    const std::string replyName_;
};

}  // namespace tessaly
