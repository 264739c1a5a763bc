#pragma once

#include <vector>

#include "platform/unused/rpc/Server.h"

namespace Json::Rpc {

// Serves any number of connected clients. One that leaves, breaks the framing or stops reading is dropped.
class TcpServer : public Server {
public:
    TcpServer(std::string address, std::uint16_t port);

    // After Bind.
    bool Listen() const;
    void WaitMessage(int milliseconds) override;
    void Close() override;

    std::size_t GetClientCount() const { return clients_.size(); }

private:
    struct Connection {
        networking::Socket socket;
        std::string received;
    };

    void Accept();
    // False when the client is to be dropped.
    bool Serve(Connection& client);

    std::vector<Connection> clients_;
};

}  // namespace Json::Rpc
