#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/support/Wait.h"

namespace support {

// An HTTP server on loopback that keeps its requests, and answers as the test says. Safe from any thread.
class LoopbackServer {
public:
    using Answer = httplib::Server::Handler;

    LoopbackServer() : port_(server_.bind_to_any_port("127.0.0.1")) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Admit(request)(request, response);
        };
        server_.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        EXPECT_TRUE(WaitUntil([this] { return server_.is_running(); }));
    }
    ~LoopbackServer() {
        Hold(false);
        server_.stop();
        thread_.join();
    }

    static Answer Reply(const std::string& body, int status = 200) {
        return [=](const auto&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/octet-stream");
        };
    }
    // Announces the whole body, but hangs up after half of it.
    static Answer CutOff(const std::string& body) {
        return [=](const auto&, httplib::Response& response) {
            response.set_content_provider(body.size(), "application/octet-stream",
                                          [=](auto, auto, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        };
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // One for each coming request; the last one goes on for ever.
    void AnswerWith(std::vector<Answer> answers) {
        const std::lock_guard lock(mutex_);
        answers_ = std::move(answers);
    }
    // While this is on, requests wait for their answers.
    void Hold(bool hold) {
        const std::lock_guard lock(mutex_);
        hold_ = hold;
        changed_.notify_all();
    }
    // All so far, once there are at least so many.
    std::vector<httplib::Request> Requests(std::size_t count = 0) {
        std::unique_lock lock(mutex_);
        EXPECT_TRUE(changed_.wait_for(lock, kPatience, [&] { return requests_.size() >= count; }));
        return requests_;
    }

private:
    Answer Admit(const httplib::Request& request) {
        std::unique_lock lock(mutex_);
        requests_.push_back(request);
        Answer answer = answers_.front();
        if (answers_.size() > 1) answers_.erase(answers_.begin());
        changed_.notify_all();
        changed_.wait(lock, [this] { return !hold_; });
        return answer;
    }

    httplib::Server server_;
    int port_;
    std::thread thread_;

    std::mutex mutex_;  // guards the rest
    std::condition_variable changed_;
    std::vector<Answer> answers_{Reply("", 404)};
    std::vector<httplib::Request> requests_;
    bool hold_ = false;
};

// Nothing listens here.
inline constexpr char kDeadUrl[] = "http://127.0.0.1:1";

}  // namespace support
