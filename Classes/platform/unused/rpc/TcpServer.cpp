/*
 * Serves many TCP clients on one thread by polling. Bind and then Listen must succeed before
 * WaitMessage can accept anyone. Each WaitMessage reads every ready client once, answers the
 * complete requests, removes the clients that failed and then accepts at most one new client. An
 * incomplete request stays in its connection's buffer until a later call brings the rest.
 */
#include "platform/unused/rpc/TcpServer.h"

#include <poll.h>
#include <sys/time.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "platform/unused/rpc/Framing.h"
#include "platform/unused/rpc/Netstring.h"

namespace Json::Rpc {
namespace {

// How long a client that does not read its answers may hold up the others.
constexpr timeval kSendTimeout{1, 0};

}  // namespace

TcpServer::TcpServer(std::string address, std::uint16_t port)
    : Server(networking::TransportProtocol::Tcp, std::move(address), port) {}

bool TcpServer::Listen() const {
    return listen(GetSocket(), SOMAXCONN) == 0;
}

void TcpServer::WaitMessage(int milliseconds) {
    std::vector<pollfd> sockets;
    sockets.reserve(clients_.size() + 1);
    // The clients come first and in order, so that sockets[i] belongs to clients_[i]. The
    // listening socket is last.
    for (const Connection& client : clients_) sockets.push_back({client.socket.get(), POLLIN, 0});
    sockets.push_back({GetSocket(), POLLIN, 0});
    if (poll(sockets.data(), sockets.size(), milliseconds) <= 0) return;

    for (std::size_t i = 0; i < clients_.size(); ++i) {
        // Any event counts, since a hang-up or an error shows itself when Serve reads. A dropped
        // client only loses its socket here, because erasing it now would shift the indices that
        // the two vectors share.
        if (sockets[i].revents != 0 && !Serve(clients_[i])) clients_[i].socket = networking::Socket();
    }
    std::erase_if(clients_, [](const Connection& client) { return !client.socket; });
    if (sockets.back().revents & POLLIN) Accept();
}

void TcpServer::Close() {
    clients_.clear();
    Server::Close();
}

void TcpServer::Accept() {
    networking::Socket socket(accept4(GetSocket(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!socket) return;
    // Sending happens on the thread that serves everyone, so a blocked send has to fail in the
    // end.
    setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    clients_.push_back({std::move(socket), {}});
}

bool TcpServer::Serve(Connection& client) try {
    if (!client.socket.Receive(client.received)) return false;
    // One read can hold several requests, which are answered in the order they came.
    while (const auto request = TakeMessage(client.received, GetEncapsulatedFormat())) {
        if (client.socket.SendAll(Answer(*request))) continue;
        engine::Log("Error while sending data: %s", std::strerror(errno));
        return false;
    }
    return true;
} catch (const netstring::NetstringException& error) {
    engine::Log("%s", error.what());
    return false;
}

}  // namespace Json::Rpc
