/*
 * Keeps server_, a copy of what the server is known to hold, beside the model, and sends the
 * difference through the shared save queue. A report of totals or of a set takes a snapshot, and
 * its confirmation puts that snapshot into server_, so a change made while it was on its way still
 * counts as missing. When the queue runs empty, OnDrained compares the two again and sends the
 * rest, keeps it on the device, or marks the stored copy delivered. Closing the record freezes the
 * progress in final_.
 */
#include "DataManagers/record/ProgressKeeper.h"

#include <utility>

#include "DataManagers/GameUtil.h"
#include "DataManagers/record/Attributes.h"
#include "DataManagers/record/OfflineProgress.h"
#include "engine/core/Log.h"
#include "platform/bridges/MiscAdapter.h"

namespace vodezeri {
namespace {

// The record notes every platform that it has been played on.
void MarkPlatform(Json::Value& update) {
    const std::string platform = tessaly::MiscAdapter::GetInstance().GetPlatform();
    if (platform == "iphone") update["iOS"] = attribute::Number(1);
    if (platform == "android" || platform == "amazon") update[platform] = attribute::Number(1);
}

}  // namespace

ProgressKeeper::ProgressKeeper(PlayerProgress& model, UserRequests& requests, SaveQueue& queue)
    : model_(model), requests_(requests), queue_(queue) {
    queue_.AddDrainedHandler(std::bind_front(&ProgressKeeper::OnDrained, this));
}

void ProgressKeeper::Open(std::string userID) {
    userID_ = std::move(userID);
    final_.reset();
    held_ = {};
    handedOver_ = false;
    server_ = model_;
    totalsInDoubt_ = false;
    // Progress left by an earlier run counts as kept from the start, so that the store is updated
    // with each save and marked delivered once the server has it.
    keptOnDevice_ = OfflineProgress(userID_).IsUndelivered();
}

void ProgressKeeper::Close() {
    if (userID_.empty() || final_) return;
    // Device() answers with final_ from here on, so it must be set before the comparison and the
    // save below. A second call returns early and cannot replace it with a wiped model. Winnings
    // on hold are left out.
    final_ = model_;
    if (ServerLacksAny()) KeepOnDevice();
}

void ProgressKeeper::HandOver() {
    if (userID_.empty() || final_) return;
    final_ = model_;
    handedOver_ = true;
    CatchUp();
}

void ProgressKeeper::Hold(const Winnings& held) {
    if (userID_.empty() || final_ || (held.coins == 0 && held.xp == 0)) return;
    held_ = held;
    KeepOnDevice();
    CatchUp();
}

void ProgressKeeper::EndHold() {
    // The hold ends before anything is compared. With 500 coins in the model, 200 held and 700
    // confirmed by the server, Device() now gives 500, which differs from server_, and CatchUp
    // sends 500.
    const Winnings held = std::exchange(held_, {});
    if (userID_.empty() || final_ || (held.coins == 0 && held.xp == 0)) return;
    // The keys that the hold wrote would otherwise stay, marked delivered or not, with its experience above the
    // model's.
    KeepOnDevice();
    CatchUp();
}

PlayerProgress ProgressKeeper::Device() const {
    if (final_) return *final_;
    PlayerProgress device = model_;
    device.totals.coins += held_.coins;
    device.totals.xp += held_.xp;
    return device;
}

void ProgressKeeper::DeliverBeforeLink(const std::string& guestID) {
    if (userID_ != guestID && !TakeKept(guestID)) return;
    // A record closed earlier keeps its final copy, because the model may have been wiped since.
    if (!final_) final_ = model_;
    handedOver_ = true;
    CatchUp();
}

bool ProgressKeeper::ReleaseForLink(const std::string& guestID) {
    const OfflineProgress kept(guestID);
    if (kept.IsUndelivered()) return false;
    kept.Forget();
    if (userID_ == guestID) userID_.clear();
    return true;
}

// A guest's id is its device's, so nothing newer than the store's copy can be on the server.
bool ProgressKeeper::TakeKept(const std::string& guestID) {
    const OfflineProgress kept(guestID);
    if ((!userID_.empty() && !final_) || !kept.IsUndelivered()) return false;
    PlayerProgress device;
    kept.MergeInto(device);
    userID_ = guestID;
    final_ = device;
    // An empty server_ with the totals in doubt makes the totals and each stored name count as
    // missing, so the catch-up sends them.
    server_ = {};
    totalsInDoubt_ = true;
    keptOnDevice_ = true;
    return true;
}

bool ProgressKeeper::IsOpen() const {
    const bool open = !userID_.empty() && !final_;
    if (!open) engine::Log("Progress is not saved: no record is loaded");
    return open;
}

// The model takes the totals at once, not from the echo, so that a report made meanwhile builds on them.
bool ProgressKeeper::Restore() {
    OfflineProgress(userID_).MergeInto(model_);
    // Worlds do not count here, since Upload carries only totals and achievements; OnDrained
    // compares them and sends them separately.
    return ServerLacksTotals() || ServerLacks(&PlayerProgress::achievements);
}

void ProgressKeeper::Upload(std::function<void(JsonView echo)> onEcho, std::function<void()> onOffline) {
    Json::Value update = attribute::TotalsUpdate(model_.totals);
    update[attribute::kAchievements] = attribute::CreateJsonToSetData(model_.achievements.Text(), attribute::kText);
    const auto onConfirmed = [this, sent = model_, echoTo = std::move(onEcho)](const ServerReply& reply) {
        PlayerTotals uploaded = sent.totals;
        uploaded.tournamentID = server_.totals.tournamentID;  // an upload does not carry it
        TakeConfirmedTotals(uploaded);
        server_.achievements = sent.achievements;
        TellAchievementsSaved();
        // If the totals have changed while the upload was on its way, the echo is older than the
        // model and is dropped.
        if (!final_ && model_.totals == sent.totals) echoTo(reply.Result());
    };
    Send(requests_.offlineProgress, requests_.offlineProgress.Text(userID_, update), onConfirmed, std::move(onOffline));
}

void ProgressKeeper::CatchUp() {
    // A busy queue calls OnDrained itself when it runs empty. An idle one is treated as if its
    // last save had been confirmed, so that sending may start.
    if (!queue_.IsBusy()) OnDrained(true);
}

void ProgressKeeper::ReportTotals(Coins coinsWon) {
    if (IsOpen()) SendTotals(coinsWon);
}

void ProgressKeeper::ReportAward(Coins amount) {
    if (!IsOpen()) return;
    // An award is a difference, so its confirmation moves only the coins in server_ and leaves a
    // doubt about the totals standing.
    Send(requests_.addCoins, requests_.addCoins.Text(userID_, amount),
         [this, amount](const ServerReply&) { server_.totals.coins += amount; });
}

void ProgressKeeper::ReportAchievements() {
    if (IsOpen()) SendAchievements();
}

void ProgressKeeper::ReportWorlds() {
    if (IsOpen()) SendSet(requests_.worlds, attribute::kWorlds, &PlayerProgress::worlds);
}

void ProgressKeeper::SendTotals(Coins coinsWon) {
    const PlayerTotals totals = Device().totals;
    Json::Value update = attribute::TotalsUpdate(totals);
    update[attribute::kTournamentID] = attribute::Number(totals.tournamentID);
    MarkPlatform(update);
    Send(requests_.progress, requests_.progress.Text(userID_, update, coinsWon, GameUtil::GetInstance().GetPetID()),
         [this, totals](const ServerReply&) { TakeConfirmedTotals(totals); });
}

void ProgressKeeper::SendAchievements() {
    SendSet(requests_.achievements, attribute::kAchievements, &PlayerProgress::achievements,
            [this] { TellAchievementsSaved(); });
}

void ProgressKeeper::TellAchievementsSaved() const {
    if (onAchievementsSaved_ && !final_) onAchievementsSaved_(server_.achievements);
}

void ProgressKeeper::SendSet(ServerRequest& request, const char* attributeName, NameSet PlayerProgress::*set,
                             std::function<void()> onConfirmed) {
    const NameSet sent = Device().*set;
    Send(request, request.Text(userID_, attribute::TextUpdate(attributeName, sent.Text())),
         [this, set, sent, then = std::move(onConfirmed)](const ServerReply&) {
             server_.*set = sent;
             if (then) then();
         });
}

void ProgressKeeper::Send(ServerRequest& request, std::string text, Confirmation onConfirmed,
                          std::function<void()> onOffline) {
    // A save that waits would end with the process; one that follows stored progress must not leave that stale.
    if (queue_.IsBusy() || keptOnDevice_) KeepOnDevice();

    const auto onReply = [this, confirm = std::move(onConfirmed)](const ServerReply& reply) {
        reply.Confirms() ? confirm(reply) : OnUnconfirmed();
    };
    const auto onFailure = [this, offline = std::move(onOffline)](Failure failure) {
        // SaveQueue also reports a failure that will be retried, with the save still at its front,
        // so this can run several times for one save before it is confirmed.
        OnUnconfirmed();
        if (failure == Failure::Offline && offline) offline();
    };
    queue_.Add(request, std::move(text), {onReply, onFailure});
}

void ProgressKeeper::TakeConfirmedTotals(const PlayerTotals& totals) {
    server_.totals = totals;
    totalsInDoubt_ = false;
}

void ProgressKeeper::OnUnconfirmed() {
    // Any unconfirmed save raises this doubt, also one of a set, so the next catch-up includes the
    // totals even where they look equal.
    totalsInDoubt_ = true;
    KeepOnDevice();
}

bool ProgressKeeper::ServerLacksAny() const {
    return ServerLacksTotals() || ServerLacks(&PlayerProgress::achievements) || ServerLacks(&PlayerProgress::worlds);
}

// Nothing is sent for a closed record, unless it was handed over: the totals would overwrite whatever another device
// has added since.
void ProgressKeeper::OnDrained(bool confirmed) {
    if (userID_.empty()) return;
    const bool totals = ServerLacksTotals();
    // A set lacks something only when the device has a name that the server does not; further
    // names on the server are no difference.
    const bool achievements = ServerLacks(&PlayerProgress::achievements);
    const bool worlds = ServerLacks(&PlayerProgress::worlds);
    if (!totals && !achievements && !worlds) {
        if (std::exchange(keptOnDevice_, false)) OfflineProgress(userID_).MarkDelivered();
    } else if (confirmed && (!final_ || handedOver_)) {
        // These saves make the queue busy, and OnDrained runs again after the last of them. The
        // round ends when nothing is missing, or when the last save is not confirmed and the
        // progress stays on the device.
        if (totals) SendTotals(0);
        if (achievements) SendAchievements();
        if (worlds) SendSet(requests_.worlds, attribute::kWorlds, &PlayerProgress::worlds);
    } else {
        KeepOnDevice();
    }
}

void ProgressKeeper::KeepOnDevice() {
    OfflineProgress(userID_).Save(Device());
    keptOnDevice_ = true;
}

}  // namespace vodezeri
