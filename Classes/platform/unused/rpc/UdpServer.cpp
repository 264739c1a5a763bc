/*
 * Answers at most one datagram in each WaitMessage. Nothing is kept between calls, so a datagram
 * has to hold a whole request.
 */
#include "platform/unused/rpc/UdpServer.h"

#include <poll.h>

#include "engine/core/Log.h"
#include "platform/unused/rpc/Netstring.h"

namespace Json::Rpc {

UdpServer::UdpServer(std::string address, std::uint16_t port)
    : Server(networking::TransportProtocol::Udp, std::move(address), port) {}

void UdpServer::WaitMessage(int milliseconds) try {
    pollfd socket{GetSocket(), POLLIN, 0};
    if (poll(&socket, 1, milliseconds) <= 0) return;

    std::string request(networking::kReadSize, '\0');
    networking::Address sender;
    const ssize_t size =
        recvfrom(socket.fd, request.data(), request.size(), MSG_DONTWAIT, sender.get(), &sender.length);
    if (size <= 0) return;
    request.resize(size);

    const bool framed = GetEncapsulatedFormat() == EncapsulatedFormat::Netstring;
    // A datagram that is not exactly one netstring makes decode throw, so it is logged and gets no
    // answer.
    const std::string answer = Answer(framed ? netstring::decode(request) : request);
    if (sendto(socket.fd, answer.data(), answer.size(), 0, sender.get(), sender.length) < 0) {
        engine::Log("Error while sending");
    }
} catch (const netstring::NetstringException& error) {
    engine::Log("%s", error.what());
}

}  // namespace Json::Rpc
