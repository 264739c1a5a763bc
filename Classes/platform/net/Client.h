#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>

namespace Json::Rpc {

// How messages are framed on a socket.
enum class EncapsulatedFormat { Raw, Netstring };

// The calling end of a JSON-RPC exchange, over whatever transport.
class Client {
public:
    Client(std::string address, std::uint16_t port) : address_(std::move(address)), port_(port) {}
    virtual ~Client() = default;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // A transport that has no socket of its own keeps these three as they are.
    virtual bool Connect() { return false; }
    virtual void Close() {}
    virtual int GetSocket() const { return -1; }

    // Takes what has been received, and gives its length in bytes.
    virtual ssize_t Recv(std::string& data) = 0;

    const std::string& GetAddress() const { return address_; }
    std::uint16_t GetPort() const { return port_; }
    EncapsulatedFormat GetEncapsulatedFormat() const { return format_; }
    void SetEncapsulatedFormat(EncapsulatedFormat format) { format_ = format; }

protected:
    std::string address_;
    std::uint16_t port_;

private:
    EncapsulatedFormat format_ = EncapsulatedFormat::Raw;
};

}  // namespace Json::Rpc
