#pragma once

#include <cstdint>
#include <string>

#include "platform/net/Client.h"
#include "platform/unused/rpc/Handler.h"
#include "platform/unused/rpc/Sockets.h"

namespace Json::Rpc {

// The answering end of JSON-RPC on a socket. Its owner calls WaitMessage in a loop, on one thread.
class Server {
public:
    virtual ~Server() = default;

    bool Bind();
    virtual void Close() { socket_ = networking::Socket(); }
    // Waits at most so long for anything to arrive, and answers the requests that are then complete.
    virtual void WaitMessage(int milliseconds) = 0;

    void AddMethod(std::unique_ptr<CallbackMethod> method) { handler_.AddMethod(std::move(method)); }
    void SetEncapsulatedFormat(EncapsulatedFormat format) { format_ = format; }
    EncapsulatedFormat GetEncapsulatedFormat() const { return format_; }
    int GetSocket() const { return socket_.get(); }

protected:
    Server(networking::TransportProtocol protocol, std::string address, std::uint16_t port);

    // The framed answer to one request.
    std::string Answer(const std::string& request);

private:
    networking::TransportProtocol protocol_;
    std::string address_;
    std::uint16_t port_;
    networking::Socket socket_;
    EncapsulatedFormat format_ = EncapsulatedFormat::Raw;
    Handler handler_;
};

}  // namespace Json::Rpc
