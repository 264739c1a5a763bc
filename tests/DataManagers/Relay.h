#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/GameService.h"

namespace httplib {
class Server;
}

namespace vodezeri {

// Stands between the game and the real server, notes every request, and lets a test forge or edit the replies.
class Relay {
public:
    // Hands the request to the server and returns its reply.
    using Forward = std::function<std::string()>;
    // Gives the response body, on one of the relay's threads. The game takes an empty one for a failure.
    using Rule = std::function<std::string(const std::string& request, const Forward& forward)>;

    explicit Relay(server::GameService& service);
    ~Relay();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The rule for the requests that contain the text; it replaces the last one.
    void Intercept(std::string text, Rule rule);
    void Answer(std::string text, std::string body);
    void Fail(std::string text = "") { Answer(std::move(text), ""); }
    void Heal() { Intercept("", {}); }
    // Keeps the requests that contain the text from the server until the next rule is set.
    void Hold(std::string text);
    // Serves a file to any GET of the path.
    void Offer(const std::string& path, std::string content);

    // The requests so far that contain the text.
    std::vector<std::string> Requests(std::string_view text = {}) const;
    int Count(std::string_view text = {}) const { return static_cast<int>(Requests(text).size()); }
    void Forget();

private:
    std::string Serve(const std::string& request);

    server::GameService& service_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::map<std::string, std::string> files_;
    std::string ruleText_;
    Rule rule_;
    int ruleNumber_ = 0;
};

}  // namespace vodezeri
