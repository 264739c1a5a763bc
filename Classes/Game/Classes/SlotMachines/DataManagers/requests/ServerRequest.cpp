/*
 * Sends one kind of server request as JSON text and follows it until a reply or a final failure.
 * Send registers two observers, the outcome is posted under the reply name, and OnOutcome sorts it
 * into another attempt, a failure or a reply. Finish is the common exit: it clears the state
 * before a handler is called. Kinds built from a lender share its connection, so what happens on
 * that connection can concern more than one of them.
 */
#include "DataManagers/requests/ServerRequest.h"

#include <json/writer.h>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "platform/bridges/MiscAdapter.h"

namespace vodezeri {
namespace {

tessaly::TSYNotificationCenter& Centre() {
    return tessaly::TSYNotificationCenter::sharedNotificationCenter();
}

// A response body as the connection posts it, parsed on the connection's worker so that the game thread only reads it.
class ParsedBody : public engine::String {
public:
    // The base is initialised before the member, so it reads the text before body is moved from.
    explicit ParsedBody(std::string body) : engine::String(body), reply_(std::move(body)) {}

    const ServerReply& Reply() const { return reply_; }

private:
    ServerReply reply_;
};

engine::Ref<engine::Object> ParseBody(std::string body) {
    return engine::MakeRef<ParsedBody>(std::move(body));
}

}  // namespace

ServerRequest::ServerRequest(const char* method, const char* replyName, OnError onError, Envelope envelope)
    : method_(method),
      replyName_(replyName),
      onError_(onError),
      envelope_(envelope),
      connection_(std::make_shared<DataConnection>(&ParseBody)) {}

ServerRequest::ServerRequest(const char* method, const char* replyName, const ServerRequest& lender)
    : method_(method),
      replyName_(replyName),
      onError_(lender.onError_),
      envelope_(lender.envelope_),
      connection_(lender.connection_) {}

// With the JsonRpc envelope, the method "User.addCoin" and the parameters "7" and 50 give
// {"id":1,"jsonrpc":"2.0","method":"User.addCoin","params":["7",50]}. Without parameters the
// member "params" is absent, not an empty array.
std::string ServerRequest::Write(const std::vector<Json::Value>& params) const {
    Json::Value request;
    request["id"] = 1;
    request["method"] = method_;
    if (envelope_ == Envelope::JsonRpc) request["jsonrpc"] = "2.0";
    for (const auto& param : params) request["params"].append(param);
    return Json::FastWriter().write(request);
}

void ServerRequest::Send(std::string text, Handlers handlers) {
    if (unanswered_) return;
    text_ = std::move(text);
    // An Unheard request never counts as unanswered, so none of its sends is dropped, and its
    // handlers are discarded.
    if (onError_ != OnError::Unheard) {
        unanswered_ = true;
        handlers_ = std::move(handlers);
        // Both observers are in place before SendData, so that no outcome can come before there is
        // someone to hear it.
        Centre().addObserver(this, &ServerRequest::OnOutcome, replyName_);
        Centre().addObserver(this, &ServerRequest::OnConnectionLost, kServerConnectionLostNotification);
    }
    connection_->SendData(text_, replyName_);
}

void ServerRequest::Purge() {
    connection_->setIsThreadRunning(false);
    if (unanswered_) Fail(Failure::Purged);
}

void ServerRequest::OnOutcome(engine::Object* outcome) {
    // Announce can post under a reply name without data, which is no outcome of this request.
    if (!outcome) return;
    const std::string& text = engine::TextOf(outcome);
    if (text == kErrorOutcome) {
        OnFailedAttempt();
    } else if (text == kSkipOutcome) {
        Fail(Failure::GaveUp);  // another kind has the connection that this one shares
    } else if (const auto onReply = Finish().onReply) {
        if (const auto* parsed = dynamic_cast<const ParsedBody*>(outcome)) {
            onReply(parsed->Reply());
        } else {
            onReply(ServerReply(text));  // posted by another hand than the connection's
        }
    }
}

void ServerRequest::OnFailedAttempt() {
    // Only RetryWhileOnline looks at the network; Retry sends again in either case.
    if (onError_ == OnError::RetryWhileOnline && !tessaly::MiscAdapter::GetInstance().IsConnectedToNetwork()) {
        Fail(Failure::Offline);
        return;
    }
    // The request is still unanswered here, so a Send from this handler is dropped. The observers
    // stay, and the text kept in text_ goes out again.
    if (handlers_.onFailure) handlers_.onFailure(Failure::WillRetry);
    connection_->SendData(text_, replyName_);
}

// The notification does not say whose it is.
void ServerRequest::OnConnectionLost() {
    // RejectReply posts the same notification, so the connection itself has to be asked whether it
    // has given up.
    if (unanswered_ && connection_->HasGivenUp()) Fail(Failure::GaveUp);
}

void ServerRequest::Fail(Failure failure) {
    if (const auto onFailure = Finish().onFailure) onFailure(failure);
}

// Comes before the handler runs, which may send the next request.
ServerRequest::Handlers ServerRequest::Finish() {
    Centre().removeObserver(this, replyName_);
    Centre().removeObserver(this, kServerConnectionLostNotification);
    unanswered_ = false;
    return std::exchange(handlers_, {});
}

void Announce(const char* notificationName) {
    Centre().postNotification(notificationName);
}

void RejectReply(const ServerRequest& request) {
    engine::Log("Unusable reply under %s", request.ReplyName());
    Announce(kServerConnectionLostNotification);
}

}  // namespace vodezeri
