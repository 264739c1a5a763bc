#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace support {

// The network between the game and an HTTP server on loopback: a relay that notes each request and can make it fail.
// It carries one request for each connection, so the server must close after its reply. Safe from any thread.
class TestNetwork {
public:
    enum class Fault {
        None,
        Refuse,     // the connection is dropped, and the server never hears of the request
        Status500,  // an error page comes back, and the server never hears of the request
        CutOff,     // the server does its work, but only half of the reply's body arrives
        Hold,       // the request waits for Release
    };

    struct Request {
        std::string path;
        std::string body;
        Fault fault = Fault::None;  // what the network did to it: Refuse also while it was down
        bool held = false;          // still waiting for Release, so that its fault may change yet

        bool Mentions(std::string_view text) const;
        // Whether no whole reply came back; a held one that is let go gets its reply.
        bool Failed() const { return fault != Fault::None && fault != Fault::Hold; }
    };
    // Called for one request at a time, on the relay's threads.
    using FaultPlan = std::function<Fault(const Request&)>;

    TestNetwork();
    ~TestNetwork();

    // The name of each of its threads.
    static constexpr char kThreadName[] = "test-network";

    // Where the game should send its requests; no final slash.
    std::string Url() const;
    void LeadTo(int serverPort) { serverPort_ = serverPort; }

    // Replaces the earlier plan; none ends the faults.
    void SetFaults(FaultPlan plan);
    // The next `count` requests whose path or body holds the text.
    void FailNext(Fault fault, std::string text = {}, int count = 1);
    // While it is down, every request is refused.
    void SetUp(bool up) { up_ = up; }
    void Release();

    // Oldest first, the failed ones too.
    std::vector<Request> Requests(std::string_view text = {}) const;
    // For a watcher that reads them as they end: how many have been noted, the forgotten ones too, and those from the
    // one numbered `first` (from 0, in that count) up to one that is still held.
    std::size_t Noted() const;
    std::vector<Request> RequestsFrom(std::size_t first) const;
    // For a long run that keeps no count: drops those noted so far.
    void ForgetRequests();
    int HeldCount() const;
    // Whether a request is on its way, other than those that are held.
    bool IsBusy() const;

private:
    void Accept();
    void Relay(int client);
    Fault Admit(const Request& request);

    int listener_;
    std::atomic<int> serverPort_ = 0;
    std::atomic<bool> up_ = true;
    std::thread acceptor_;

    mutable std::mutex mutex_;  // guards the rest
    std::condition_variable changed_;
    FaultPlan plan_;
    std::vector<Request> requests_;
    std::size_t forgotten_ = 0;  // by ForgetRequests
    int open_ = 0;
    int held_ = 0;
    int releases_ = 0;
};

}  // namespace support
