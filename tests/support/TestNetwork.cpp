/*
 * Relays HTTP requests from loopback clients to a server, and notes, fails or holds them on the
 * way. One thread accepts connections and gives each a detached thread, which reads the whole
 * request, has Admit note it and choose its fault, asks the server and sends the reply back. One
 * mutex guards the notes and counters. One condition variable wakes both the held requests and the
 * destructor, which waits until no connection is open.
 */
#include "tests/support/TestNetwork.h"

#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace support {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kErrorPage = "HTTP/1.1 500 Error\r\nContent-Length: 4\r\nConnection: close\r\n\r\nOops";

// Binds or connects a new socket to a loopback port; -1 when that fails.
int OpenLoopback(int (*join)(int, const sockaddr*, socklen_t), int port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // bind and connect share a signature, so one helper serves both. Binding to port 0 lets the
    // system pick a free one, which Url reads back.
    if (join(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

// False at the end of the stream.
bool ReceiveMore(int socket, std::string& text) {
    std::array<char, 16384> piece;
    const ssize_t count = recv(socket, piece.data(), piece.size(), 0);
    if (count > 0) text.append(piece.data(), count);
    return count > 0;
}

void Send(int socket, std::string_view text) {
    // Without this flag, writing to a peer that has gone would raise SIGPIPE.
    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

std::size_t BodyStart(const std::string& message) {
    const std::size_t end = message.find(kEndOfHead);
    return end == std::string::npos ? end : end + kEndOfHead.size();
}

bool IsWholeRequest(const std::string& message) {
    constexpr std::string_view kLength = "\r\nContent-Length:";
    const std::size_t body = BodyStart(message);
    if (body == std::string::npos) return false;
    const std::size_t header = message.find(kLength);
    // With no such header, find returns npos, which is beyond any body, so the head alone is a
    // whole request. With a body that starts at 80 and a length of 5, the request is whole from 85
    // bytes on.
    return header > body || message.size() - body >= std::strtoul(&message[header + kLength.size()], nullptr, 10);
}

TestNetwork::Request ParseRequest(const std::string& message) {
    // In "GET /a HTTP/1.1" the path runs from 4 up to the space at 6. The message must have its
    // full head, or the substr for the body throws; Relay sees to that first.
    const std::size_t path = message.find(' ') + 1;
    return {message.substr(path, message.find(' ', path) - path), message.substr(BodyStart(message))};
}

// Empty when the server is not there.
std::string AskServer(int port, const std::string& message) {
    std::string reply;
    const int server = OpenLoopback(connect, port);
    if (server < 0) return reply;
    Send(server, message);
    while (ReceiveMore(server, reply)) continue;
    close(server);
    return reply;
}

}  // namespace

bool TestNetwork::Request::Mentions(std::string_view text) const {
    return path.find(text) != std::string::npos || body.find(text) != std::string::npos;
}

TestNetwork::TestNetwork() : listener_(OpenLoopback(bind, 0)) {
    if (listen(listener_, SOMAXCONN) != 0) throw std::system_error(errno, std::generic_category(), "listen");
    // Started last, because the thread uses the members at once.
    acceptor_ = std::thread(&TestNetwork::Accept, this);
}

TestNetwork::~TestNetwork() {
    // Wakes the blocked accept, which then fails and ends the loop. The socket is closed only
    // after the join, so its number cannot be reused while the thread still accepts on it.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    // The plan goes before the release, or a request admitted just after it could be held with
    // nobody left to let it go.
    SetFaults(nullptr);
    Release();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_ == 0; });
}

std::string TestNetwork::Url() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

void TestNetwork::SetFaults(FaultPlan plan) {
    const std::lock_guard lock(mutex_);
    plan_ = std::move(plan);
}

void TestNetwork::FailNext(Fault fault, std::string text, int count) {
    // The text is tested first, so requests that do not match leave the count alone. With a count
    // of 2, the first two matches fail and the third passes.
    SetFaults(
        [=](const Request& request) mutable { return request.Mentions(text) && count-- > 0 ? fault : Fault::None; });
}

void TestNetwork::Release() {
    const std::lock_guard lock(mutex_);
    // Reset here and not by the waiting threads, so HeldCount is right as soon as this returns.
    held_ = 0;
    ++releases_;
    changed_.notify_all();
}

std::vector<TestNetwork::Request> TestNetwork::Requests(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    std::vector<Request> found;
    for (const Request& request : requests_) {
        if (request.Mentions(text)) found.push_back(request);
    }
    return found;
}

std::size_t TestNetwork::Noted() const {
    const std::lock_guard lock(mutex_);
    return forgotten_ + requests_.size();
}

std::vector<TestNetwork::Request> TestNetwork::RequestsFrom(std::size_t first) const {
    const std::lock_guard lock(mutex_);
    // With 10 forgotten and 5 kept, a first of 12 starts at index 2. One below 10 starts at the
    // oldest kept, and one past the end gives an empty list.
    const std::size_t kept = first > forgotten_ ? first - forgotten_ : 0;
    const auto begin = requests_.begin() + static_cast<std::ptrdiff_t>(std::min(kept, requests_.size()));
    return {begin, std::find_if(begin, requests_.end(), [](const Request& request) { return request.held; })};
}

void TestNetwork::ForgetRequests() {
    const std::lock_guard lock(mutex_);
    forgotten_ += requests_.size();
    requests_.clear();
}

int TestNetwork::HeldCount() const {
    const std::lock_guard lock(mutex_);
    return held_;
}

bool TestNetwork::IsBusy() const {
    const std::lock_guard lock(mutex_);
    return open_ > held_;
}

void TestNetwork::Accept() {
    pthread_setname_np(pthread_self(), kThreadName);  // the relays' threads take it from this one
    for (int client = 0; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::lock_guard lock(mutex_);
        // Counted before the thread exists, so the destructor cannot miss a relay that has yet to
        // start.
        ++open_;
        std::thread([this, client] {
            Relay(client);
            close(client);
            const std::lock_guard finishing(mutex_);
            --open_;
            // Notified under the lock: the destructor cannot go on and destroy the condition
            // variable during the call.
            changed_.notify_all();
        }).detach();
    }
}

void TestNetwork::Relay(int client) {
    std::string message;
    while (!IsWholeRequest(message)) {
        if (!ReceiveMore(client, message)) return;
    }
    const Fault fault = Admit(ParseRequest(message));
    if (fault == Fault::Refuse) return;
    if (fault == Fault::Status500) return Send(client, kErrorPage);

    std::string reply = AskServer(serverPort_, message);
    // A head of 100 bytes and a body of 40 are cut to (100 + 140) / 2 = 120, which leaves half the
    // body. A reply without a full head stays as it is.
    if (fault == Fault::CutOff) reply.resize((std::min(BodyStart(reply), reply.size()) + reply.size()) / 2);
    Send(client, reply);
}

TestNetwork::Fault TestNetwork::Admit(const Request& request) {
    std::unique_lock lock(mutex_);
    // While the network is down the plan is not asked, so a count in FailNext is not used up.
    const Fault fault = up_ && plan_ ? plan_(request) : Fault::None;
    const std::size_t noted = forgotten_ + requests_.size();
    requests_.push_back(request);
    requests_.back().fault = up_ ? fault : Fault::Refuse;
    if (fault != Fault::Hold) return requests_.back().fault;

    requests_.back().held = true;
    ++held_;
    // Compares release numbers rather than waiting for held_ to be 0: a new request may be held
    // before this thread wakes, and must not keep it waiting.
    changed_.wait(lock, [this, before = releases_] { return releases_ != before; });
    // The network may have gone down meanwhile.
    const Fault outcome = up_ ? fault : Fault::Refuse;
    // The list may have grown or been cleared during the wait, so the entry is found by its
    // number. Number 12 with 10 forgotten is index 2; with 13 forgotten it is gone.
    if (noted >= forgotten_) requests_[noted - forgotten_] = {request.path, request.body, outcome, false};
    return outcome;
}

}  // namespace support
