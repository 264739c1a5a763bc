/*
 * Keeps the save under way at the front of saves_ until it ends; Advance then removes it and sends
 * the next, or calls the drained handlers and after them the waiting actions.
 */
#include "DataManagers/requests/SaveQueue.h"

#include <algorithm>

namespace vodezeri {

void SaveQueue::Save::Fail(Failure failure) const {
    if (handlers.onFailure) handlers.onFailure(failure);
}

void SaveQueue::Add(ServerRequest& request, std::string text, ServerRequest::Handlers handlers) {
    saves_.push_back({&request, std::move(text), std::move(handlers)});
    if (saves_.size() == 1) SendFront();
}

void SaveQueue::AfterSaves(std::function<void()> action) {
    if (IsBusy()) {
        actions_.push_back(std::move(action));
    } else {
        action();
    }
}

void SaveQueue::Purge(const std::vector<ServerRequest*>& kinds) {
    actions_.clear();
    if (!IsBusy()) return;

    const auto survives = [&kinds](const Save& save) {
        return std::find(kinds.begin(), kinds.end(), save.request) == kinds.end();
    };
    // The front save is already on its way, so it stays in the queue and its request is told to
    // purge instead.
    const auto firstPurged = std::stable_partition(saves_.begin() + 1, saves_.end(), survives);
    const std::vector<Save> purged(firstPurged, saves_.end());
    saves_.erase(firstPurged, saves_.end());
    for (const auto& save : purged) save.Fail(Failure::Purged);
    if (!survives(saves_.front())) saves_.front().request->Purge();
}

void SaveQueue::SendFront() {
    const Save& save = saves_.front();
    save.request->Send(save.text, {.onReply = std::bind_front(&SaveQueue::OnReply, this),
                                   .onFailure = std::bind_front(&SaveQueue::OnFailure, this)});
}

void SaveQueue::OnReply(const ServerReply& reply) {
    // The save is removed only after its handler has run, so the queue is still busy meanwhile and
    // a save added there waits behind it.
    if (const auto& onReply = saves_.front().handlers.onReply) onReply(reply);
    Advance(reply.Confirms());
}

void SaveQueue::OnFailure(Failure failure) {
    saves_.front().Fail(failure);
    if (failure != Failure::WillRetry) Advance(false);
}

void SaveQueue::Advance(bool confirmed) {
    saves_.pop_front();
    if (IsBusy()) {
        SendFront();
        return;
    }
    for (const auto& onDrained : onDrained_) onDrained(confirmed);
    // A handler or an action may have added saves, so each action goes through AfterSaves again
    // and waits if the queue is busy.
    for (auto& action : std::exchange(actions_, {})) AfterSaves(std::move(action));
}

}  // namespace vodezeri
