#include "server/GameServer.h"

#include <httplib.h>
#include <pthread.h>

#include <stdexcept>

namespace server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kLargestRequest = 256 * 1024;
constexpr std::size_t kLargestBatch = 16 * 1024 * 1024;  // events pile up while a device is offline
constexpr int kPayloadTooLarge = 413;
constexpr int kBadRequest = 400;

using Answer = std::function<std::string(const std::string& body)>;

// Reads the body itself: the library would refuse a long form, and would not bound a chunked or compressed one.
httplib::Server::HandlerWithContentReader WithBody(std::size_t limit, const char* replyType, const Answer& answer) {
    return [=](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, std::size_t size) { return body.append(data, size).size() <= limit; };
        if (!request.is_multipart_form_data() && read(append)) {
            response.set_content(answer(body), replyType);
        } else {
            response.status = body.size() > limit ? kPayloadTooLarge : kBadRequest;
        }
    };
}

}  // namespace

GameServer::GameServer(const ServerOptions& options) : http_(std::make_unique<httplib::Server>()) {
    Bind(options.port);
    service_ = std::make_unique<GameService>(options, options.publicUrl.empty() ? Url() : options.publicUrl);
    AddRoutes(options);
    listener_ = std::thread([this] {
        // Its workers start from this thread and take the name too, so that a list of threads tells them apart from
        // those of a game in the same process.
        pthread_setname_np(pthread_self(), kThreadName);
        http_->listen_after_bind();
    });
    // A server that is stopped before it runs would run for ever.
    while (!http_->is_running()) std::this_thread::yield();
}

GameServer::~GameServer() {
    http_->stop();
    listener_.join();
}

std::string GameServer::Url() const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(port_);
}

void GameServer::Bind(int port) {
    socket_t listening = -1;
    // Without SO_REUSEPORT, which the library sets, so that a second server on the port is refused.
    http_->set_socket_options([&listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });
    port_ = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
    http_->set_socket_options(nullptr);
    if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The library's backlog of 5 is less than the requests that one frame of the game can start.
    listen(listening, SOMAXCONN);
}

void GameServer::AddRoutes(const ServerOptions& options) {
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(1);  // an idle connection would hold a thread, and hold up the exit
    http_->set_payload_max_length(kLargestBatch);
    http_->set_mount_point("/assets", options.servedFolder / "assets");
    http_->Post(R"(/server\.php)", WithBody(kLargestRequest, "application/json",
                                            [this](const std::string& body) { return service_->Answer(body); }));
    http_->Post(kTrackerPath, WithBody(kLargestBatch, "text/plain", [this](const std::string& body) {
                    return service_->StoreEvents(body) ? "1" : "0";
                }));
}

}  // namespace server
