#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace networking {

enum class TransportProtocol { Tcp, Udp };

// Owns a socket's descriptor, or none.
class Socket {
public:
    static constexpr int kNone = -1;

    explicit Socket(int descriptor = kNone) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kNone)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Socket();

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ != kNone; }

    // Appends what has arrived, waiting if nothing has. False at the end of the stream and on an error.
    bool Receive(std::string& bytes) const;
    // False when the peer has gone, or when the socket's send time-out passes.
    bool SendAll(std::string_view bytes) const;

private:
    int descriptor_;
};

struct Address {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }
};

// The largest datagram, and the size of each read from a stream.
inline constexpr std::size_t kReadSize = 65536;

// Both try each address of the name in turn, and give no socket when all fail, or for an empty name or port 0.
Socket connect(TransportProtocol protocol, const std::string& address, std::uint16_t port, Address* used = nullptr);
Socket bind(TransportProtocol protocol, const std::string& address, std::uint16_t port, Address* used = nullptr);

}  // namespace networking
