#pragma once

#include <string>
#include <utility>

#include "DataManagers/requests/JsonView.h"

namespace vodezeri {

// A response body, parsed once.
class ServerReply {
public:
    ServerReply() = default;
    explicit ServerReply(std::string body) : body_(std::move(body)), document_(ParseJson(body_)) {}

    const std::string& Body() const { return body_; }
    bool Parses() const { return document_.isObject(); }
    JsonView Result() const { return JsonView(document_)["result"]; }
    // Whether the server says that it has carried the request out.
    bool Confirms() const { return Result() && Result()["success"].Number() != 0; }

private:
    std::string body_;
    Json::Value document_;
};

}  // namespace vodezeri
