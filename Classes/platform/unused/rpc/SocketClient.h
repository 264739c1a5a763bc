#pragma once

#include "platform/net/Client.h"
#include "platform/unused/rpc/Sockets.h"

namespace Json::Rpc {

// The calling end of JSON-RPC on a socket. Its operations block.
class SocketClient : public Client {
public:
    static constexpr ssize_t kFailure = -1;

    bool Connect() override;
    void Close() override { socket_ = networking::Socket(); }
    int GetSocket() const override { return socket_.get(); }

    // Both carry one whole message, and give its length or kFailure.
    ssize_t Send(const std::string& message);
    ssize_t Recv(std::string& message) override;

protected:
    SocketClient(networking::TransportProtocol protocol, std::string address, std::uint16_t port)
        : Client(std::move(address), port), protocol_(protocol) {}

private:
    bool ReceiveMessage(std::string& message);

    networking::TransportProtocol protocol_;
    networking::Socket socket_;
    std::string received_;
};

class TcpClient : public SocketClient {
public:
    TcpClient(std::string address, std::uint16_t port)
        : SocketClient(networking::TransportProtocol::Tcp, std::move(address), port) {}
};

class UdpClient : public SocketClient {
public:
    UdpClient(std::string address, std::uint16_t port)
        : SocketClient(networking::TransportProtocol::Udp, std::move(address), port) {}
};

}  // namespace Json::Rpc
