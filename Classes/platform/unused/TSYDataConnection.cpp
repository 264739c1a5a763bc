/*
 * Runs one JSON-RPC exchange on a worker and posts a single outcome, either the response body or
 * one of the kDC codes. SendDataToServer reserves the reply name in the container and starts the
 * worker, whose Exchange returns the text that Finish posts. setTimeOutRequest may call Finish
 * while the worker is still busy, and finished_ lets only the first caller through.
 */
#include "platform/unused/TSYDataConnection.h"

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Threads/Thread.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Networking.h"

namespace tessaly {
namespace {

std::atomic<int> connectionsMade{0};

}  // namespace

TSYDataConnectionContainer& TSYDataConnectionContainer::GetInstance() {
    static auto& instance = *new TSYDataConnectionContainer;
    return instance;
}

bool TSYDataConnectionContainer::Add(const std::string& name) {
    const system_util::ScopedLock held(lock_);
    // insert reports whether the name was new, so the test and the addition happen under one lock
    // and two threads cannot both win the same name.
    return names_.insert(name).second;
}

void TSYDataConnectionContainer::Remove(const std::string& name) {
    const system_util::ScopedLock held(lock_);
    names_.erase(name);
}

engine::Ref<TSYDataConnection> TSYDataConnection::SendDataToServer(std::string serverUrl, std::string request,
                                                                   const std::string& replyName) {
    // Recorded before the worker starts, which may be quick to remove it.
    if (!TSYDataConnectionContainer::GetInstance().Add(replyName)) return nullptr;
    auto connection = engine::MakeRef<TSYDataConnection>(std::move(serverUrl));
    connection->SendData(std::move(request), replyName);
    return connection;
}

TSYDataConnection::TSYDataConnection(std::string serverUrl)
    : serverUrl_(std::move(serverUrl)), identity_(++connectionsMade) {}

void TSYDataConnection::SendData(std::string request, const std::string& replyName) {
    engine::Log("Notification Received : %s", replyName.c_str());
    engine::Log("STARTING THREAD FROM GAME");
    // Set before the worker starts, because the worker reads it without a lock.
    replyName_ = replyName;
    // If no worker starts, the error is posted here, before this call returns.
    if (!system_util::StartWorker(this, &TSYDataConnection::MethodForThread, std::move(request))) Finish(kDCSendError);
}

void TSYDataConnection::setTimeOutRequest() {
    // Once data has arrived the request counts as answered, even if Finish has yet to post it.
    if (gotData_ || finished_) return;
    engine::Log("Error: %s", "Request Time Out");
    Finish(kDCResponseTimeOut);
}

void TSYDataConnection::MethodForThread(std::string request) {  // NOLINT(performance-unnecessary-value-param)
    engine::Log("Thread started/n");
    // After a time-out the transfer still runs to its end, but Finish then drops its result.
    Finish(Exchange(request));
    if (gotData_) engine::Log("Thread ended/n");
}

std::string TSYDataConnection::Exchange(const std::string& request) {
    if (!networking::init()) {
        engine::Log("Networking initialization: %s", "failed");
        return kDCNoNetwork;
    }
    Json::Rpc::HttpClient client;
    client.ChangeAddress(serverUrl_);  // on port 80, unless the address names another
    engine::Log("Sent: %s", request.c_str());
    if (client.Send(request) != 0) {
        engine::Log("Error: %s", "while sending data!");
        return kDCSendError;
    }

    std::string body = client.RecvAll();
    if (body.empty()) {
        engine::Log("Error: %s", "while receiving data!");
        return kDCResponseError;
    }
    gotData_ = true;
    engine::Log("Received: %s", body.c_str());
    engine::Log("Firing from DataConnection : %s,response %s", replyName_.c_str(), body.c_str());
    return body;
}

void TSYDataConnection::Finish(std::string outcome) {
    // exchange sets the flag and returns its old value in one step, so of two racing threads
    // exactly one goes on.
    if (finished_.exchange(true)) return;
    // Freed first, so that the observer of the outcome can send again.
    DistroyTSYDataConnection();
    postNotification(replyName_, std::move(outcome));
}

void TSYDataConnection::postNotification(const std::string& name, std::string text) const {
    // Must build the same name as GetNotificationName: "reply" on connection 3 becomes "reply3".
    TSYNotificationCenter::sharedNotificationCenter().postNotification(
        name + std::to_string(identity_), engine::MakeRef<engine::String>(std::move(text)));
}

void TSYDataConnection::DistroyTSYDataConnection() const {
    TSYDataConnectionContainer::GetInstance().Remove(replyName_);
}

}  // namespace tessaly
