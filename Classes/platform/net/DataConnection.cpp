/*
 * Sends requests to the game server from worker threads and posts each outcome as a notification.
 * SendData marks the channel busy and hands the worker a Request with everything it needs; the
 * worker exchanges it over HTTP, builds the outcome without the lock, then takes the lock to post
 * it and free the channel. A generation number ties a request to the channel's present state, so
 * that a purged one ends silently. The idle HTTP client travels with the request and comes back
 * afterwards.
 */
#include "platform/net/DataConnection.h"

#include <atomic>
#include <memory>
#include <utility>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Threads/Thread.h"
#include "engine/core/String.h"
#include "platform/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Networking.h"

namespace vodezeri {

using Json::Rpc::HttpClient;
using system_util::ScopedLock;

namespace {

constexpr char kEndpointPath[] = "/server.php";
constexpr int kErrorsToGiveUp = 6;
constexpr long kFirstErrorStatus = 400;

// Counts workers rather than busy channels, so a purged request stays in it until its worker is
// done.
std::atomic<int> runningRequests{0};

// The worker owns this outright, so it reads none of these values from the channel during the
// exchange.
struct Request {
    std::string text;
    std::string url;
    unsigned generation;
    std::unique_ptr<HttpClient> client;  // none when the connection has no idle one
};

std::string Exchange(HttpClient& client, const Request& request) {
    client.ChangeAddress(request.url);
    if (!networking::init() || client.Send(request.text) != 0) return kErrorOutcome;
    std::string body = client.RecvAll();
    networking::cleanup();
    // A body does not make up for an error status: a 500 with an error page gives "ERROR", as does
    // a 200 with no body.
    if (body.empty() || client.GetResponseCode() >= kFirstErrorStatus) return kErrorOutcome;
    return body;
}

}  // namespace

// The state of a connection. An outcome is posted and the busy flag cleared under one lock, so an observer that sends
// again at once always finds the connection idle.
class DataConnection::Channel : public engine::Object {
public:
    explicit Channel(Reader bodyReader) : reader(bodyReader) {}
    void MethodForThread(Request request);
    // The outcome gate. Call it with the lock held.
    void postNotification(const std::string& name, std::string text);
    void postNotification(const std::string& name, engine::Ref<engine::Object> outcome);

    // Constant, so the worker can use it without the lock.
    const Reader reader;
    system_util::Mutex lock;
    std::string replyName;
    bool busy = false;
    bool givenUp = false;
    int errorCount = 0;
    unsigned generation = 0;  // a purge moves it on, which disowns the request in progress
    std::unique_ptr<HttpClient> idleClient;
};

void DataConnection::Channel::MethodForThread(Request request) {
    // This is the case for the first request, and for one sent after a purge while the old worker
    // still has the client.
    if (!request.client) request.client = std::make_unique<HttpClient>();
    std::string body = Exchange(*request.client, request);
    // Read outside the lock, so that the game thread never waits for it.
    engine::Ref<engine::Object> outcome =
        reader && body != kErrorOutcome ? reader(std::move(body)) : engine::MakeRef<engine::String>(std::move(body));
    {
        const ScopedLock held(lock);
        // If a request started in generation 4 and a purge moved the channel to 5, its outcome is
        // dropped. The busy flag is left alone too, as it may by now belong to a newer request.
        if (request.generation == generation) {
            postNotification(replyName, std::move(outcome));
            // Keeping the client lets libcurl reuse its open connection for the next request.
            idleClient = std::move(request.client);
            busy = false;
        }
    }
    // Only a purged request still has its client here. It is destroyed before the count drops, so
    // a count of 0 means no worker is still using one.
    request.client.reset();
    --runningRequests;
}

void DataConnection::Channel::postNotification(const std::string& name, std::string text) {
    postNotification(name, engine::MakeRef<engine::String>(std::move(text)));
}

void DataConnection::Channel::postNotification(const std::string& name, engine::Ref<engine::Object> outcome) {
    auto& centre = tessaly::TSYNotificationCenter::sharedNotificationCenter();
    // Five errors in a row are posted as they are; the sixth becomes the connection-lost
    // notification and the count starts again from 0. Any other outcome, "SKIP" included, also
    // resets it.
    errorCount = engine::TextOf(outcome.get()) == kErrorOutcome ? errorCount + 1 : 0;
    if (errorCount == kErrorsToGiveUp) {
        errorCount = 0;
        givenUp = true;
        centre.postNotification(kServerConnectionLostNotification);
    } else {
        centre.postNotification(name, std::move(outcome));
    }
}

DataConnection::DataConnection(Reader reader) : channel_(engine::MakeRef<Channel>(reader)) {}

DataConnection::~DataConnection() {
    // A worker still under way then finds its generation out of date and posts nothing.
    setIsThreadRunning(false);
}

std::string DataConnection::GetServerURL() {
    return tessaly::Settings::GetInstance().serverUrl;
}

bool DataConnection::IsAnyRequestRunning() {
    return runningRequests > 0;
}

void DataConnection::SendData(std::string request, std::string replyName) {
    // Held until busy has its final value. A fast worker needs the same lock to clear the flag, so
    // its false cannot be overwritten by the true set here.
    const ScopedLock held(channel_->lock);
    if (channel_->busy) {
        // Goes out under the new name; the running request keeps its own.
        channel_->postNotification(replyName, kSkipOutcome);
        return;
    }
    channel_->replyName = std::move(replyName);
    channel_->givenUp = false;
    // Counted before the worker exists, since it may finish and count down at any moment after
    // that; taken back below if it could not be started.
    ++runningRequests;
    // The port is that of the address, which for plain HTTP is 80 unless it names another.
    channel_->busy = system_util::StartWorker(channel_.get(), &Channel::MethodForThread,
                                              Request{std::move(request), GetServerURL() + kEndpointPath,
                                                      channel_->generation, std::move(channel_->idleClient)});
    if (!channel_->busy) --runningRequests;
}

bool DataConnection::HasGivenUp() const {
    const ScopedLock held(channel_->lock);
    return channel_->givenUp;
}

bool DataConnection::getIsThreadRunning() const {
    const ScopedLock held(channel_->lock);
    return channel_->busy;
}

void DataConnection::setIsThreadRunning(bool running) {
    const ScopedLock held(channel_->lock);
    channel_->busy = running;
    // Setting the flag starts nothing; it only makes SendData answer "SKIP" until it is cleared.
    if (running) return;
    // The error count is kept, so errors from before a purge still add to the row.
    ++channel_->generation;
    channel_->givenUp = false;
}

std::string DataConnection::getNotificationToBeFired() const {
    const ScopedLock held(channel_->lock);
    return channel_->replyName;
}

void DataConnection::setNotificationToBeFired(std::string name) {
    const ScopedLock held(channel_->lock);
    // The worker reads the name when it posts, so a change during a request redirects that
    // request's outcome.
    channel_->replyName = std::move(name);
}

}  // namespace vodezeri
