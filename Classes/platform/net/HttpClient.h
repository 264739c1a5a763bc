#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "TSYEngine/Threads/Mutex.h"
#include "platform/net/Client.h"
#include "platform/net/CurlHandle.h"

namespace Json::Rpc {

// Posts JSON-RPC requests over HTTP, one at a time, and keeps each response as the pieces in which it arrived.
// A transfer times out `timeoutTimer` seconds after its latest piece, and 180 seconds after its start at the latest.
class HttpClient : public Client {
public:
    static constexpr int kNoLimit = -1;

    // Shared by all clients. The 45 seconds become 60 after a time-out without data, and 45 again when data arrives,
    // until there have been three such time-outs.
    static std::atomic<int> timeoutTimer;
    static std::atomic<int> timeOutCountInASession;

    HttpClient();
    explicit HttpClient(std::string url, std::uint16_t port = 80);

    void ChangeAddress(std::string url) { address_ = std::move(url); }
    // Overrides the port of the address, unless it is 0.
    void ChangePort(std::uint16_t port);

    // The whole transfer, on this thread. 0 for success, -1 without an address, otherwise libcurl's code.
    int Send(const std::string& request);
    // The oldest piece; 0, leaving `data` alone, when there is none.
    ssize_t Recv(std::string& data) override;
    // Every piece that is left, joined.
    std::string RecvAll();
    // Both wait until `data` is not empty, for a transfer that another thread runs.
    ssize_t WaitRecv(std::string& data);
    ssize_t WaitRecv(std::string& data, int seconds);

    // Both are of the last transfer.
    long GetResponseCode() const { return curl_.ResponseCode(); }
    std::string GetIPAddress() const;

    // Beyond so many pieces the oldest is dropped.
    void SetRecvListSize(int size) { recvListSize_ = size; }
    int GetRecvListSize() const { return recvListSize_; }

private:
    static std::size_t StaticRecv(const char* data, std::size_t size, std::size_t count, void* client);

    void Initialize();
    void StoreRecv(std::string piece);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    networking::CurlHandle curl_;
    int requestTimeout_ = 0;  // these three are in seconds
    std::int64_t startTime_ = 0;
    std::int64_t lastDataTime_ = 0;
    std::atomic<int> recvListSize_{kNoLimit};
    system_util::Mutex listLock_;
    std::deque<std::string> pieces_;
};

}  // namespace Json::Rpc
