#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "DataManagers/record/Attributes.h"
#include "DataManagers/record/BonusResets.h"
#include "DataManagers/record/ProgressKeeper.h"
#include "DataManagers/requests/SaveQueue.h"
#include "DataManagers/requests/UserRequests.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Log.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/bridges/QVFacebookAdapter.h"

namespace vodezeri {
namespace {

constexpr char kIDPrefix[] = "slots_";
constexpr std::uint64_t kFacebookIDOffset = 235;

Json::Value TextOrNull(bool applies, const std::string& text) {
    return applies && !text.empty() ? Json::Value(text) : Json::Value();
}

// Remembers the device's identifiers; true when they were the saved ones already.
bool ConfirmIdentifiers(const std::string& vendor, const std::string& advertising) {
    if (store::kVendorID.Get() == vendor && store::kAdvertiserID.Get() == advertising) return true;
    store::kVendorID.Set(vendor);
    store::kAdvertiserID.Set(advertising);
    return false;
}

}  // namespace

std::string UserData::FacebookGameID(const std::string& facebookID) {
    // Added without a sign, so that no id overflows.
    const auto number = static_cast<std::uint64_t>(ToInteger(facebookID)) + kFacebookIDOffset;
    return kIDPrefix + std::to_string(static_cast<std::int64_t>(number));
}

void UserData::SetUserID(const std::string& id) {
    facebookID_ = id;
    userID_ = GameUtil::GetInstance().IsFBLogin() ? FacebookGameID(id) : id;
}

void UserData::SetGuestDeviceID(const std::string& id) {
    guestDeviceID_ = kIDPrefix + id;
}

void UserData::GetUniqueUserIDFromServer() {
    auto& device = tessaly::MiscAdapter::GetInstance();
    const std::string vendor = device.GetIdentifierForVendor();
    const std::string advertising = device.GetAdvertisingIdentifier();
    // The caller saves whatever id this leaves behind: a reply without one must not cost the stored one, and an empty
    // one must not be taken for an answer ever after.
    if (const std::string stored = store::kUniqueGameID.Get(); stored != store::kEmpty && !stored.empty()) {
        uniqueGameID_ = stored;
        if (ConfirmIdentifiers(vendor, advertising)) return Announce(notification::kGotUniqueUserID);
    }

    auto& facebook = quorvel::QVFacebookAdapter::GetInstance();
    const bool onFacebook = GameUtil::GetInstance().IsFBLogin();
    const bool onIPhone = device.GetPlatform() == "iphone";
    const std::string oldGuestID = store::kOldGuestID.Get();
    requests_->gameID.Ask(this, &UserData::GetUniqueUserIDFromServerResponse,
                          TextOrNull(oldGuestID != store::kEmpty, kIDPrefix + oldGuestID),
                          TextOrNull(onFacebook, FacebookGameID(facebook.GetUserID())), TextOrNull(onIPhone, vendor),
                          TextOrNull(onIPhone, advertising), TextOrNull(onFacebook, facebook.GetEmail()));
}

void UserData::GetUniqueUserIDFromServerResponse(const ServerReply& reply) {
    if (!reply.Parses()) return RejectReply(requests_->gameID);
    uniqueGameID_ = reply.Result()["data"]["id"].Text().value_or(uniqueGameID_);
    Announce(notification::kGotUniqueUserID);
}

void UserData::SyncAccounts() {
    Json::Value profile;
    profile["fbId"] = facebookID_;
    profile["firstName"] = profile_.firstName;
    profile["lastName"] = profile_.lastName;
    profile["name"] = profile_.userName;
    profile["gender"] = profile_.gender;
    profile["email"] = profile_.email;
    // A new account takes the guest's progress from the server, and the guest starts over: so all of it has to be
    // there first, and none may stay on the device to refill the guest at its next sign-in. The server may have given
    // the device the account's own id, which is no guest's.
    const std::string guestID = store::kUniqueGameID.Get();
    const bool fromGuest = guestID != userID_;
    if (fromGuest) {
        keeper_->DeliverBeforeLink(guestID);
        resets_->DeliverBeforeLink(guestID);  // after the coins that its bonuses paid
    }
    saves_->AfterSaves([this, guestID, fromGuest, profile] {
        if (fromGuest && (!resets_->ReleaseForLink(guestID) || !keeper_->ReleaseForLink(guestID))) {
            return RejectReply(requests_->syncAccounts);
        }
        requests_->syncAccounts.Ask(this, &UserData::GetSyncAccountsResponse, guestID, userID_, profile);
    });
}

void UserData::GetSyncAccountsResponse(const ServerReply& reply) {
    if (reply.Result()["syncStatus"].Number() == 1) GameData::GetInstance().ActivateLoginBonus();
    Announce(notification::kAccountsSynced);
}

void UserData::GetFBAppUserID() {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &UserData::GotFBAppUserID,
                                                                           notification::kGotFBAppUserID);
    quorvel::QVFacebookAdapter::GetInstance().GetUserID();
}

void UserData::GotFBAppUserID(engine::Object* id) {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, notification::kGotFBAppUserID);
    SetFBAppUserID(engine::TextOf(id));
}

void UserData::SetFBAppUserID(const std::string& id) {
    const std::string text = requests_->fbAppUserID.Text(userID_, attribute::TextUpdate("FBAppUserID", id));
    const auto log = [text] { engine::Log("app_id %s", text.c_str()); };
    log();
    saves_->Add(requests_->fbAppUserID, text, {.onReply = [log](const ServerReply& reply) {
                    if (reply.Parses()) log();
                }});
}

}  // namespace vodezeri
