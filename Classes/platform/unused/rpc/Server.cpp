/*
 * Holds what the servers share: opening the bound socket, and turning the text of one request into
 * a framed answer.
 */
#include "platform/unused/rpc/Server.h"

#include <json/writer.h>

#include "platform/unused/rpc/Framing.h"

namespace Json::Rpc {

Server::Server(networking::TransportProtocol protocol, std::string address, std::uint16_t port)
    : protocol_(protocol), address_(std::move(address)), port_(port) {}

bool Server::Bind() {
    // A socket from an earlier Bind closes only after the new one has been tried.
    socket_ = networking::bind(protocol_, address_, port_);
    return static_cast<bool>(socket_);
}

std::string Server::Answer(const std::string& request) {
    return Frame(FastWriter().write(handler_.Process(request)), format_);
}

}  // namespace Json::Rpc
