/*
 * Posts JSON-RPC messages over libcurl and keeps the response as a list of pieces. Send blocks for
 * the whole transfer, during which libcurl hands each piece to StaticRecv and StoreRecv on the
 * same thread. The Recv functions take pieces out under a lock, so another thread may read while
 * the transfer runs. The time limit adapts through two values that all clients share.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <limits>

#include "TSYEngine/Threads/Thread.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Json::Rpc {

using system_util::ScopedLock;

namespace {

// In seconds.
constexpr int kUsualTimeout = 45;
constexpr int kPatientTimeout = 60;
constexpr int kLongestTransfer = 180;
constexpr long kConnectTimeout = 20;

constexpr int kTimeOutsForgiven = 2;
constexpr unsigned kMillisecondsBetweenPolls = 5;

}  // namespace

// Atomic because clients on different threads read and change both values.
std::atomic<int> HttpClient::timeoutTimer{kUsualTimeout};
std::atomic<int> HttpClient::timeOutCountInASession{0};

HttpClient::HttpClient() : HttpClient("", 0) {}

HttpClient::HttpClient(std::string url, std::uint16_t port) : Client(std::move(url), port) {
    Initialize();
    ChangePort(port);
}

void HttpClient::Initialize() {
    // libcurl does not copy this list, so headers_ must keep it for as long as the handle may use
    // it.
    headers_.reset(curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json-rpc"),
                                     "Accept: application/json-rpc"));
    curl_.Set(CURLOPT_WRITEFUNCTION, &HttpClient::StaticRecv)
        .Set(CURLOPT_WRITEDATA, this)
        .Set(CURLOPT_HTTPHEADER, headers_.get())
        .Set(CURLOPT_POST, 1L);
}

void HttpClient::ChangePort(std::uint16_t port) {
    port_ = port;
    // A port of 0 leaves the choice to the address; 8080 would override whatever port the address
    // names.
    curl_.Set(CURLOPT_PORT, long{port});
}

// Gives 0 on success, -1 without an address, and otherwise the libcurl error code. An HTTP error
// status still gives 0, so callers must look at the response code themselves.
int HttpClient::Send(const std::string& request) {
    if (address_.empty()) return -1;
    RecvAll();  // what a broken transfer left behind must not open this response
    startTime_ = lastDataTime_ = engine::clock::Seconds();
    // A copy, so that a change made by another client does not alter this transfer's limit
    // halfway.
    requestTimeout_ = timeoutTimer;
    const CURLcode result = curl_.Set(CURLOPT_TIMEOUT, long{requestTimeout_})
                                .Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeout)
                                .Set(CURLOPT_TCP_NODELAY, 1L)
                                .Set(CURLOPT_ACCEPT_ENCODING, "gzip")
                                .Set(CURLOPT_URL, address_.c_str())
                                .Set(CURLOPT_POSTFIELDS, request.c_str())
                                .Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.size()))
                                .Perform();
    if (result != CURLE_OK) engine::Log("%s", curl_easy_strerror(result));
    // Equal times mark a time-out before any data moved the clock on. Later requests then get 60
    // seconds instead of 45, until StoreRecv restores the usual limit.
    if (result == CURLE_OPERATION_TIMEDOUT && lastDataTime_ == startTime_) {
        timeoutTimer = kPatientTimeout;
        ++timeOutCountInASession;
    }
    return result;
}

ssize_t HttpClient::Recv(std::string& data) {
    const ScopedLock lock(listLock_);
    // Here data keeps its old content, so callers must go by the 0.
    if (pieces_.empty()) return 0;
    data = std::move(pieces_.front());
    pieces_.pop_front();
    return static_cast<ssize_t>(data.size());
}

std::string HttpClient::RecvAll() {
    std::string body;
    for (std::string piece; Recv(piece) > 0;) body += piece;
    return body;
}

ssize_t HttpClient::WaitRecv(std::string& data) {
    return WaitRecv(data, std::numeric_limits<int>::max());
}

ssize_t HttpClient::WaitRecv(std::string& data, int seconds) {
    const std::int64_t deadline = engine::clock::Seconds() + seconds;
    // The list is tried before the clock, so a wait of 0 seconds still takes a piece that is
    // ready. Text already in data ends the wait at once.
    while (Recv(data) == 0 && data.empty() && engine::clock::Seconds() < deadline) {
        system_util::msleep(kMillisecondsBetweenPolls);
    }
    return static_cast<ssize_t>(data.size());
}

std::string HttpClient::GetIPAddress() const {
    // The text belongs to the handle, so it is copied into the result; null becomes an empty
    // string.
    const char* address = curl_.Info<char*>(CURLINFO_PRIMARY_IP);
    return address ? address : "";
}

std::size_t HttpClient::StaticRecv(const char* data, std::size_t size, std::size_t count, void* client) {
    // An empty piece would read as the end of the list.
    if (size * count > 0) static_cast<HttpClient*>(client)->StoreRecv({data, size * count});
    // Any other number would make libcurl abort the transfer.
    return size * count;
}

void HttpClient::StoreRecv(std::string piece) {
    lastDataTime_ = engine::clock::Seconds();
    const auto elapsed = std::max<std::int64_t>(lastDataTime_ - startTime_, 0);  // the clock may be set back
    // Each piece extends the limit: with 45 seconds allowed, one arriving after 30 moves it to 75,
    // and one after 150 would give 195, which is cut to 180.
    curl_.Set(CURLOPT_TIMEOUT, static_cast<long>(std::min<std::int64_t>(elapsed + requestTimeout_, kLongestTransfer)));
    // From the third silent time-out on, the count exceeds 2 and the longer limit stays.
    if (timeOutCountInASession <= kTimeOutsForgiven) timeoutTimer = kUsualTimeout;

    const ScopedLock lock(listLock_);
    pieces_.push_back(std::move(piece));
    // The oldest piece gives way: with a limit of 3, the fourth pushes out the first.
    if (recvListSize_ != kNoLimit && std::ssize(pieces_) > recvListSize_) pieces_.pop_front();
}

}  // namespace Json::Rpc
