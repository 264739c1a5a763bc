#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace vodezeri {

// The outcomes of a request that are not a reply.
inline constexpr char kErrorOutcome[] = "ERROR";
inline constexpr char kSkipOutcome[] = "SKIP";

// Posted, without data, in place of a connection's sixth "ERROR" in a row.
inline constexpr char kServerConnectionLostNotification[] = "serverConnectionLostNotification";

// One request channel to the game server. It runs one request at a time, on a worker, and posts the outcome to
// TSYNotificationCenter as an engine string, which observers read with engine::TextOf and do not release.
// By then the connection is idle again. Game thread only; nothing here waits for the network.
class DataConnection {
public:
    // Makes, on the worker, the string posted for a response body: an engine::String, or a type derived from it that
    // carries what the game thread would otherwise work out from the text. It must be safe from any thread.
    using Reader = engine::Ref<engine::Object> (*)(std::string body);

    // Without a reader, a body is posted as a plain engine::String.
    explicit DataConnection(Reader reader = nullptr);
    // Purges the request in progress.
    ~DataConnection();
    DataConnection(const DataConnection&) = delete;
    DataConnection& operator=(const DataConnection&) = delete;

    // The server's base address, without a trailing slash.
    static std::string GetServerURL();
    // Whether a request of any connection, purged or not, is still on its way. Safe from any thread.
    static bool IsAnyRequestRunning();

    // Posts under `replyName` the response body, "ERROR" when there is none, or, at once, "SKIP" when the connection is
    // busy and has dropped this request.
    void SendData(std::string request, std::string replyName);

    bool getIsThreadRunning() const;
    // Clearing the flag purges the request in progress: it posts nothing, and a new one may start at once.
    void setIsThreadRunning(bool running);
    // Whether the last request ended in kServerConnectionLostNotification. A new request or a purge clears it.
    bool HasGivenUp() const;
    std::string getNotificationToBeFired() const;
    void setNotificationToBeFired(std::string name);

private:
    class Channel;

    engine::Ref<Channel> channel_;  // shared with the workers, which may outlive the connection
};

}  // namespace vodezeri
