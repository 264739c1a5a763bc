#pragma once

#include "platform/unused/rpc/Server.h"

namespace Json::Rpc {

// Answers each datagram with one to its sender.
class UdpServer : public Server {
public:
    UdpServer(std::string address, std::uint16_t port);

    void WaitMessage(int milliseconds) override;
};

}  // namespace Json::Rpc
