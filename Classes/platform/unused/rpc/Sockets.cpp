/*
 * Opens TCP and UDP sockets by host name and moves bytes through them. connect and bind both go
 * through Open, and differ in the resolver flags and in the function that attaches a new socket to
 * an address. The Socket that comes back closes its descriptor when it is destroyed.
 */
#include "platform/unused/rpc/Sockets.h"

#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace networking {
namespace {

using Attach = bool (*)(int socket, const addrinfo& address);

Socket Open(TransportProtocol protocol, const std::string& address, std::uint16_t port, int flags, Attach attach,
            Address* used) {
    // The family stays unspecified, so the list may hold both IPv4 and IPv6 addresses.
    addrinfo hints{};
    hints.ai_flags = flags;
    hints.ai_socktype = protocol == TransportProtocol::Udp ? SOCK_DGRAM : SOCK_STREAM;
    addrinfo* found = nullptr;
    if (address.empty() || port == 0 ||
        getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return Socket();
    }

    // Frees the list on every way out, including the return from inside the loop.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> list(found, freeaddrinfo);
    for (const addrinfo* each = found; each; each = each->ai_next) {
        Socket socket(::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol));
        // A socket that could not be attached closes here, as it goes out of scope before the next
        // address is tried.
        if (!socket || !attach(socket.get(), *each)) continue;
        // The inner assignment records the length and also gives memcpy its size.
        if (used) std::memcpy(&used->storage, each->ai_addr, used->length = each->ai_addrlen);
        return socket;
    }
    return Socket();
}

// Also for datagrams, where it only fixes the peer: nobody else can then answer in its place.
bool ConnectTo(int socket, const addrinfo& address) {
    return ::connect(socket, address.ai_addr, address.ai_addrlen) == 0;
}

bool BindTo(int socket, const addrinfo& address) {
    const int on = 1;
    // Lets a restarted server bind its port while old connections are still in TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Keeps an IPv6 socket from also claiming the IPv4 side of the port. Like the option above, it
    // has to be set before the bind.
    if (address.ai_family == AF_INET6) setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    return ::bind(socket, address.ai_addr, address.ai_addrlen) == 0;
}

}  // namespace

Socket::~Socket() {
    if (descriptor_ != kNone) close(descriptor_);
}

bool Socket::Receive(std::string& bytes) const {
    // A datagram longer than the buffer would lose its tail, so the buffer has room for the
    // largest.
    char piece[kReadSize];
    const ssize_t count = TEMP_FAILURE_RETRY(recv(descriptor_, piece, sizeof piece, 0));
    if (count > 0) bytes.append(piece, count);
    return count > 0;
}

bool Socket::SendAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        // A send may take only part of the bytes, and the loop goes on with the rest. MSG_NOSIGNAL
        // turns a vanished peer into an error return instead of a SIGPIPE, which by default ends
        // the process.
        const ssize_t count = TEMP_FAILURE_RETRY(send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

Socket connect(TransportProtocol protocol, const std::string& address, std::uint16_t port, Address* used) {
    return Open(protocol, address, port, 0, ConnectTo, used);
}

Socket bind(TransportProtocol protocol, const std::string& address, std::uint16_t port, Address* used) {
    return Open(protocol, address, port, AI_PASSIVE, BindTo, used);
}

}  // namespace networking
