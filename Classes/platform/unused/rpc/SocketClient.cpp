/*
 * Exchanges whole framed messages over a blocking socket. What arrives beyond the message being
 * returned stays in received_, so a later Recv may succeed without reading the socket.
 */
#include "platform/unused/rpc/SocketClient.h"

#include "engine/core/Log.h"
#include "platform/unused/rpc/Framing.h"
#include "platform/unused/rpc/Netstring.h"

namespace Json::Rpc {

bool SocketClient::Connect() {
    // Bytes left from an earlier connection would be taken for the start of the next message.
    received_.clear();
    socket_ = networking::connect(protocol_, address_, port_);
    return static_cast<bool>(socket_);
}

ssize_t SocketClient::Send(const std::string& message) {
    // The length given back leaves out the framing.
    return socket_.SendAll(Frame(message, GetEncapsulatedFormat())) ? std::ssize(message) : kFailure;
}

ssize_t SocketClient::Recv(std::string& message) {
    if (ReceiveMessage(message)) return std::ssize(message);
    received_.clear();
    engine::Log("Error while receiving");
    return kFailure;
}

bool SocketClient::ReceiveMessage(std::string& message) try {
    // The buffer is tried before the socket, because one read can bring several messages and
    // another read could then block for nothing.
    do {
        if (auto whole = TakeMessage(received_, GetEncapsulatedFormat())) {
            message = std::move(*whole);
            return true;
        }
        // Nothing follows a datagram that is cut short.
        if (protocol_ == networking::TransportProtocol::Udp && !received_.empty()) return false;
    } while (socket_.Receive(received_));
    return false;
} catch (const netstring::NetstringException&) {
    return false;
}

}  // namespace Json::Rpc
