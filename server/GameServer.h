#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/GameService.h"
#include "server/ServerOptions.h"

namespace httplib {
class Server;
}

namespace server {

// The game server on HTTP, serving on threads of its own for as long as it lives. The protocol has no credentials,
// so it listens on loopback only.
class GameServer {
public:
    // The name of each of its threads.
    static constexpr char kThreadName[] = "pawfall-server";

    // Throws std::runtime_error, with a line for the user, when the port or the database cannot be opened.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    int Port() const { return port_; }
    // Scheme, host and port, without a final slash.
    std::string Url() const;
    // The same methods without HTTP.
    GameService& Service() { return *service_; }

private:
    void Bind(int port);
    void AddRoutes(const ServerOptions& options);

    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<GameService> service_;
    std::thread listener_;
    int port_ = 0;
};

}  // namespace server
