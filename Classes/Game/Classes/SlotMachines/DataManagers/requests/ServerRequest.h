#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DataManagers/requests/ServerReply.h"
#include "platform/net/DataConnection.h"

namespace vodezeri {

// Whether the request's text carries the member "jsonrpc".
enum class Envelope { Bare, JsonRpc };

// What a request does about an "ERROR".
enum class OnError {
    Retry,
    RetryWhileOnline,
    Unheard,  // no outcome of the request is observed
};

// Why there is no reply. In every case the server may or may not have carried the request out.
enum class Failure {
    WillRetry,  // the only one after which the request goes on
    Offline,
    GaveUp,
    Purged,
};

// One kind of request: its method, its reply name, its connection and the reply rule. Game thread only.
class ServerRequest : public engine::Object {
public:
    using ReplyHandler = std::function<void(const ServerReply& reply)>;
    struct Handlers {
        ReplyHandler onReply = {};
        std::function<void(Failure failure)> onFailure = {};
    };

    ServerRequest(const char* method, const char* replyName, OnError onError, Envelope envelope = Envelope::JsonRpc);
    // A kind that borrows another's connection, envelope and error rule.
    ServerRequest(const char* method, const char* replyName, const ServerRequest& lender);

    const char* ReplyName() const { return replyName_; }

    template <typename... Params>
    std::string Text(const Params&... params) const {
        return Write({Json::Value(params)...});
    }
    // Sends a request whose reply goes to a member function of an object that is never destroyed.
    template <typename T, typename... Params>
    void Ask(T* target, void (T::*onReply)(const ServerReply&), const Params&... params) {
        Send(Text(params...), {.onReply = std::bind_front(onReply, target)});
    }

    // Dropped while the last request of this kind is unanswered, so whatever must not be lost goes by a SaveQueue.
    void Send(std::string text, Handlers handlers);
    // Abandons the unanswered request, if there is one.
    void Purge();

private:
    std::string Write(const std::vector<Json::Value>& params) const;
    void OnOutcome(engine::Object* outcome);
    void OnFailedAttempt();
    void OnConnectionLost();
    void Fail(Failure failure);
    Handlers Finish();

    const char* method_;
    const char* replyName_;
    OnError onError_;
    Envelope envelope_;
    std::shared_ptr<DataConnection> connection_;

    bool unanswered_ = false;
    std::string text_;
    Handlers handlers_;
};

// Posts, without data, to the framework's notification centre.
void Announce(const char* notificationName);
// For a reply without which the sign-in cannot go on: the loading screen offers to start again instead of waiting.
void RejectReply(const ServerRequest& request);

}  // namespace vodezeri
