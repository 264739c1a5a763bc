#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DataManagers/GameUtil.h"
#include "DataManagers/record/PlayerRecord.h"
#include "DataManagers/requests/SaveQueue.h"
#include "DataManagers/requests/UserRequests.h"

namespace vodezeri {

// Sees to it that the server ends up with the device's progress. It follows what the server has confirmed, and:
//  - from the moment a save fails or has to wait, it keeps the device's store up to date, for the next sign-in;
//  - when the saves have run out and the server still differs, or may (a repeated coin award can count twice), it sends
//    the totals and the sets once more. It does so only after a confirmed save, so it never calls a dead server
//    forever, and only while the record is open: once closed, the record on the server may have moved on.
class ProgressKeeper {
public:
    ProgressKeeper(PlayerProgress& model, UserRequests& requests, SaveQueue& queue);

    // The model has just been loaded from this player's record. Nothing is saved before that.
    void Open(std::string userID);
    // The model is about to be wiped. The saves on their way still go; what the server lacks besides stays on the
    // device, for the next sign-in to weigh against the record, which may have been played on elsewhere meanwhile.
    void Close();
    // The same player goes on at once under another record, which the server fills from this one: unlike `Close`, it
    // sends what the server lacks, now and after the saves on their way.
    void HandOver();
    // A link to an account, which takes this guest's record as the server has it, is to follow: sends what the server
    // lacks of it, also when only the device's store holds that, from an earlier run.
    void DeliverBeforeLink(const std::string& guestID);
    // True when the server has all of the guest's progress: the device then forgets it, and sends nothing more there,
    // since the guest starts over once linked.
    bool ReleaseForLink(const std::string& guestID);

    // The game has gone to the background, where the process may end without warning, while the screens hold these for
    // the player. Until EndHold the device's progress is the model with them: it is kept on the device and sent to the
    // server as any catch-up is, so the next start has them once, whatever ends the process. Not for a closed record.
    void Hold(const Winnings& held);
    // Back in the foreground, the screens pay what they hold as before: the device and the server follow the model
    // again, so that a pot gambled away afterwards is not paid by a later start.
    void EndHold();

    // Adds to the model what the device kept for the server; true when that calls for an Upload.
    bool Restore();
    // `onEcho` gets the server's copy of the attributes, unless the player has moved on meanwhile.
    void Upload(std::function<void(JsonView echo)> onEcho, std::function<void()> onOffline);
    // Sends whatever the server lacks.
    void CatchUp();

    void ReportTotals(Coins coinsWon);
    void ReportAward(Coins amount);
    void ReportAchievements();
    // Called with the server's copy of the achievements each time a save of them is confirmed, a catch-up too, while
    // the record is open.
    void OnAchievementsSaved(std::function<void(const NameSet& saved)> handler) {
        onAchievementsSaved_ = std::move(handler);
    }
    void ReportWorlds();
    // Another request has changed the totals on the server.
    void DoubtTotals() { totalsInDoubt_ = true; }
    // Writes the device's progress to the store at once, as for a save that fails, so that a save of another kind that
    // stays on the device cannot outlast the progress that it goes with.
    void KeepOnDevice();

private:
    using Confirmation = std::function<void(const ServerReply& reply)>;

    PlayerProgress Device() const;
    bool IsOpen() const;
    bool ServerLacksTotals() const { return totalsInDoubt_ || server_.totals != Device().totals; }
    bool ServerLacks(NameSet PlayerProgress::*set) const { return !(server_.*set).ContainsAll(Device().*set); }
    bool ServerLacksAny() const;

    void SendTotals(Coins coinsWon);
    void SendAchievements();
    void TellAchievementsSaved() const;
    void SendSet(ServerRequest& request, const char* attributeName, NameSet PlayerProgress::*set,
                 std::function<void()> onConfirmed = {});
    void Send(ServerRequest& request, std::string text, Confirmation onConfirmed, std::function<void()> onOffline = {});
    void TakeConfirmedTotals(const PlayerTotals& totals);
    void OnUnconfirmed();
    void OnDrained(bool confirmed);
    // Takes the guest's progress that an earlier run kept on the device; false when there is none.
    bool TakeKept(const std::string& guestID);

    PlayerProgress& model_;
    UserRequests& requests_;
    SaveQueue& queue_;
    std::function<void(const NameSet& saved)> onAchievementsSaved_;

    std::string userID_;                   // empty until a record has been loaded
    std::optional<PlayerProgress> final_;  // the model as it was when it was closed
    Winnings held_;                        // by the screens, while the game is in the background
    PlayerProgress server_;
    bool totalsInDoubt_ = false;
    bool keptOnDevice_ = false;
    bool handedOver_ = false;
};

}  // namespace vodezeri
