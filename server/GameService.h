#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/ContentMethods.h"
#include "server/Database.h"
#include "server/PlayerMethods.h"
#include "server/ServerOptions.h"

namespace server {

// What the server does, apart from HTTP. Safe from any thread: requests run one at a time, each in a transaction.
class GameService {
public:
    // `baseUrl` is the address under which the game reaches the server.
    GameService(const ServerOptions& options, const std::string& baseUrl);

    // The reply to a JSON-RPC request, with a "result" or an "error". A fault of the server's own, such as a full
    // disk, throws instead: the game must not take it for an answer, but try again.
    std::string Answer(std::string_view request);
    // The result of one method. Throws RpcError for a request that is at fault.
    Json::Value Call(const std::string& method, const Json::Value& params);

    // Keeps one upload of the analytics tracker. False for a body that is not one.
    bool StoreEvents(std::string_view upload);

private:
    using Method = std::function<Json::Value(const Request&)>;

    Json::Value StoreFeedback(const Request& request);

    std::mutex mutex_;
    std::function<std::int64_t()> clock_;
    Database database_;
    ContentMethods content_;
    PlayerMethods players_;
    std::map<std::string, Method> methods_;
};

}  // namespace server
