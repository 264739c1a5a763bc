/*
 * Runs a local HTTP server that passes the game's posts to the real service or to the one rule in
 * force. Serve notes a request, picks the rule and runs it; Answer and Hold are rules set through
 * Intercept. One mutex guards the notes, files and rule, since requests arrive on the server's
 * threads.
 */
#include "tests/DataManagers/Relay.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/Wait.h"

namespace vodezeri {

Relay::Relay(server::GameService& service) : service_(service), http_(std::make_unique<httplib::Server>()) {
    // Closing after one request keeps idle connections from occupying worker threads.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    http_->Post("/server.php", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Serve(request.body), "application/json-rpc");
    });
    http_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        response.set_content(files_[request.path], "application/octet-stream");
    });
    // Bound before the listener starts, so the port is known to Url at once.
    port_ = http_->bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    EXPECT_TRUE(support::WaitUntil([this] { return http_->is_running(); }));
}

Relay::~Relay() {
    // Replaces a Hold that may still be waiting; otherwise the join below would wait for its
    // worker.
    Fail();
    http_->stop();
    listener_.join();
}

void Relay::Intercept(std::string text, Rule rule) {
    const std::lock_guard lock(mutex_);
    ruleText_ = std::move(text);
    rule_ = std::move(rule);
    ++ruleNumber_;
}

void Relay::Answer(std::string text, std::string body) {
    Intercept(std::move(text), [body](const std::string&, const Forward&) { return body; });
}

void Relay::Hold(std::string text) {
    // Intercept is about to give this rule the number ruleNumber_ + 1, so any other number means
    // that it was replaced.
    Intercept(std::move(text), [this, held = ruleNumber_ + 1](const std::string& request, const Forward& forward) {
        Rule next;
        EXPECT_TRUE(support::WaitUntil([&] {
            const std::lock_guard lock(mutex_);
            next = rule_;
            return ruleNumber_ != held;
        }));
        // The next rule gets the held request whatever its own text is; after Heal it is empty and
        // the request is forwarded.
        return next ? next(request, forward) : forward();
    });
}

void Relay::Offer(const std::string& path, std::string content) {
    const std::lock_guard lock(mutex_);
    files_[path] = std::move(content);
}

std::vector<std::string> Relay::Requests(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> found = requests_;
    std::erase_if(found, [text](const std::string& request) { return request.find(text) == std::string::npos; });
    return found;
}

void Relay::Forget() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

std::string Relay::Serve(const std::string& request) {
    // Copied so that it runs without the mutex, which Hold's rule locks itself and a new Intercept
    // needs.
    Rule rule;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (request.find(ruleText_) != std::string::npos) rule = rule_;
    }
    const Forward forward = [this, &request] { return service_.Answer(request); };
    return rule ? rule(request, forward) : forward();
}

}  // namespace vodezeri
