#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DataManagers/requests/ServerRequest.h"

namespace vodezeri {

// Sends the requests that change the player's record one at a time, in the order in which they were made. So none
// meets a busy connection, and a coin award (a difference) cannot cross a progress report (a total) on the way.
class SaveQueue {
public:
    // Called when the last save has ended, with whether the server confirmed that one. It may add more.
    using DrainedHandler = std::function<void(bool confirmed)>;

    // The handlers are called in the order in which they were added.
    void AddDrainedHandler(DrainedHandler handler) { onDrained_.push_back(std::move(handler)); }

    bool IsBusy() const { return !saves_.empty(); }
    void Add(ServerRequest& request, std::string text, ServerRequest::Handlers handlers = {});
    // Runs the action once the queue is empty: for a read that must see the saves made before it.
    void AfterSaves(std::function<void()> action);
    // Abandons the waiting actions, and the saves of these kinds.
    void Purge(const std::vector<ServerRequest*>& kinds);

private:
    struct Save {
        ServerRequest* request;
        std::string text;
        ServerRequest::Handlers handlers;

        void Fail(Failure failure) const;
    };

    void SendFront();
    void OnReply(const ServerReply& reply);
    void OnFailure(Failure failure);
    void Advance(bool confirmed);

    std::deque<Save> saves_;  // the front one is on its way
    std::vector<std::function<void()>> actions_;
    std::vector<DrainedHandler> onDrained_;
};

}  // namespace vodezeri
