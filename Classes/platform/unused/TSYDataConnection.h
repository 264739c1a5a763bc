#pragma once

#include <atomic>
#include <set>
#include <string>

#include "TSYEngine/Threads/Mutex.h"
#include "engine/core/Ref.h"

namespace tessaly {

// What a TSYDataConnection posts in place of a body.
inline constexpr char kDCResponseTimeOut[] = "DC_RESPONSE_TIMEOUT";
inline constexpr char kDCResponseError[] = "DC_RESPONSE_ERROR";
inline constexpr char kDCSendError[] = "DC_SEND_ERROR";
inline constexpr char kDCSkip[] = "DC_SKIP";
inline constexpr char kDCNoNetwork[] = "DC_NO_NETWORK";

// The reply names of the requests in progress. Safe from any thread.
class TSYDataConnectionContainer {
public:
    static TSYDataConnectionContainer& GetInstance();

    // False when the name is there already.
    bool Add(const std::string& name);
    void Remove(const std::string& name);

private:
    system_util::Mutex lock_;
    std::set<std::string> names_;
};

// One JSON-RPC request to any server, on a worker. The game's own requests use vodezeri::DataConnection.
class TSYDataConnection : public engine::Object {
public:
    // None, and nothing is sent, while a request with that reply name is in progress.
    static engine::Ref<TSYDataConnection> SendDataToServer(std::string serverUrl, std::string request,
                                                           const std::string& replyName);

    explicit TSYDataConnection(std::string serverUrl);

    // Once for each connection.
    void SendData(std::string request, const std::string& replyName);
    // What to observe for the outcome: the reply name, followed by this connection's number.
    std::string GetNotificationName() const { return replyName_ + std::to_string(identity_); }
    // Gives the request up, unless its data has arrived.
    void setTimeOutRequest();

private:
    void MethodForThread(std::string request);
    std::string Exchange(const std::string& request);
    // Posts the outcome and frees the reply name, unless an earlier outcome has.
    void Finish(std::string outcome);
    void postNotification(const std::string& name, std::string text) const;
    void DistroyTSYDataConnection() const;

    const std::string serverUrl_;
    const int identity_;
    std::string replyName_;
    std::atomic<bool> gotData_ = false;
    std::atomic<bool> finished_ = false;
};

}  // namespace tessaly
