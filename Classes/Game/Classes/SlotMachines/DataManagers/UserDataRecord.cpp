/*
 * Loads the player's record from the server into memory, then sends up the progress still held on
 * the device. The reply fills the record, opens the bonus resets and the progress keeper for this
 * user, and either announces the data or first saves the defaults that were filled in. The
 * server's echo of the offline progress is taken back into the totals, and the level is derived
 * afresh. The other methods send updates of their own, such as push tokens, the last login and
 * support messages.
 */
#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "DataManagers/record/Attributes.h"
#include "DataManagers/record/BonusResets.h"
#include "DataManagers/record/ProgressKeeper.h"
#include "DataManagers/record/RecordLayout.h"
#include "TSYEngine/Utilities/TSYDate.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/prompts/ConnectionLostPopUp.h"

namespace vodezeri {
namespace {

constexpr std::size_t kMaxDateLength = 10;

void ShowConnectionLost() {
    QueuePopUp<ConnectionLostPopUp>();
}

// The list is saved as the attribute's "S" member; older records hold it bare.
void TakePushTokens(JsonView stored) {
    GameUtil& run = GameUtil::GetInstance();
    // The device's own key goes first and the loop skips a stored copy of it: on device B, a
    // stored list of A, B becomes B, A. Entries without text are dropped.
    run.APNSDeviceKeys = {run.GetAPNSDeviceKey()};
    for (const JsonView entry : (stored.IsArray() ? stored : stored[attribute::kText]).Elements()) {
        const auto token = entry.Text();
        if (token && token != run.GetAPNSDeviceKey()) run.APNSDeviceKeys.push_back(*token);
    }
}

void LogSets(const PlayerProgress& progress) {
    engine::Log("worldsUnlocked friom loading screen %s : %s", GameUtil::GetInstance().IsFBLogin() ? "fb" : "guest",
                progress.worlds.Text().c_str());
    engine::Log("achievement friom loading screen : %s", progress.achievements.Text().c_str());
}

const char* SupportTitle(const std::string& platform) {
    if (platform == "android") return "Pawfall Android";
    return platform == "amazon" ? "Pawfall Amazon" : "";
}

}  // namespace

void UserData::GetUserData() {
    // Asked only after the saves, because the reply replaces the whole record in memory: one read
    // too early would bring back the values that those saves change.
    saves_->AfterSaves([this] { requests_->record.Ask(this, &UserData::GetUserDataResponse, userID_); });
}

void UserData::GetUserDataResponse(const ServerReply& reply) {
    if (!reply.Parses()) return RejectReply(requests_->record);
    const JsonView result = reply.Result();
    const JsonView user = result["user"];
    // Taking a missing record for a new player's would save the defaults over the real one.
    if (result["success"].Number().value_or(0) == 0 || !user.IsObject()) return ShowConnectionLost();

    const auto loaded = LoadRecord(user, {profile_, facebookID_, GameData::GetInstance().GetWelcomeBonusAmount()});
    record_ = loaded.record;
    // The joining time is in milliseconds and FormatDate takes seconds, so 86,400,000 is passed on
    // as 86,400.
    joiningDate_ = FormatDate(record_.joiningTime / 1000);
    LogSets(record_.progress);
    TakePushTokens(user[attribute::kPushTokens]);
    // Has to be open before the hourly bonus time is taken below, which asks it when the bonus was
    // last collected.
    resets_->Open(userID_);
    hourlyBonusTimeKnown_ = false;
    if (const auto lastBonus = user["lastBonusTime"][attribute::kNumber].Decimal()) {
        // With the device at 1,000, the server at 5,000 and the last bonus at 4,400, the bonus is
        // placed at 400 on the device's clock. Without a request time the device's own clock
        // stands in, and the stored time is used unshifted.
        TakeHourlyBonusTime(result["requestTime"].Number().value_or(engine::clock::Seconds()), *lastBonus);
    }

    // The defaults go first: after the offline progress, they would overwrite it.
    keeper_->Open(userID_);
    // With defaults to save, the announcement waits until SetUserDataResponse has the server's
    // confirmation.
    loaded.update.empty() ? Announce(notification::kGotUserData) : SetUserData(loaded.update);
    keeper_->Restore() ? SyncOfflineData() : keeper_->CatchUp();
    resets_->SendPending();  // after the coins that the bonuses paid
    DeriveLevel();
}

void UserData::SetUserData(const Json::Value& attributes) {
    saves_->Add(requests_->defaults, requests_->defaults.Text(userID_, attributes),
                {.onReply = std::bind_front(&UserData::SetUserDataResponse, this)});
}

void UserData::SetUserDataResponse(const ServerReply& reply) {
    reply.Confirms() ? Announce(notification::kGotUserData) : RejectReply(requests_->defaults);
}

void UserData::SyncOfflineData() {
    keeper_->Upload(std::bind_front(&UserData::SyncOfflineDataResponse, this), ShowConnectionLost);
}

void UserData::SyncOfflineDataResponse(JsonView echo) {
    const auto achievements = echo[attribute::kAchievements]["Value"][attribute::kText].Text();
    // Merged into the set, so an achievement that the echo lacks is kept. SetAchievement is
    // bypassed, so those the echo brings are not put on the owed list.
    record_.progress.achievements.AddAll(NameSet(achievements.value_or("")));
    for (const auto& total : attribute::kTotals) {
        // The echo replaces a total and does not add to it: 500 in memory and 450 in the echo
        // leave 450. A total missing from the echo keeps its value.
        if (const auto value = echo[total.name]["Value"][attribute::kNumber].Decimal()) Totals().*total.member = *value;
    }
    DeriveLevel();
}

// Sets the level without RaiseLevel, so loading a record wins no level achievements. It must run
// again whenever the XP is replaced.
void UserData::DeriveLevel() {
    level_ = GameData::GetInstance().GetLevel(GetXP());
    levelName_ = GameData::GetInstance().GetLevelName(GetXP());
}

std::string UserData::FormatDate(std::int64_t seconds) {
    const tessaly::TSYDate date(seconds);
    // Month first. A date such as 12-31-2024 just fits the ten characters, and anything longer is
    // cut.
    return engine::Format("%d-%d-%d", date.getMonth(), date.getDay(), date.getYear()).substr(0, kMaxDateLength);
}

void UserData::SetUserLastLogin() {
    const GameUtil& run = GameUtil::GetInstance();
    const std::string line = engine::Format("Version : %s || Device : %s || Resolution : %s",
                                            tessaly::MiscAdapter::GetInstance().GetGameVersionName().c_str(),
                                            run.GetDeviceType().c_str(), run.GetDeviceResolution().c_str());
    // Sent directly, not added to the saves as the other updates here are.
    requests_->lastLogin.Send(requests_->lastLogin.Text(userID_, attribute::TextUpdate("lastMobileLogin", line)), {});
}

void UserData::SetAPNSData() {
    Json::Value tokens(Json::arrayValue);
    for (const auto& token : GameUtil::GetInstance().APNSDeviceKeys) tokens.append(token);
    // The whole list is written, so it must already hold the stored tokens that TakePushTokens
    // merged in. The announcement follows any reply, whatever it says.
    saves_->Add(requests_->pushTokens,
                requests_->pushTokens.Text(userID_, attribute::TextUpdate(attribute::kPushTokens, tokens)),
                {.onReply = [](const ServerReply&) { Announce(notification::kPushTokensSaved); }});
}

void UserData::SetUserSupportDetails(const std::string& message) {
    auto& device = tessaly::MiscAdapter::GetInstance();
    Json::Value sender = attribute::TextUpdate("userID", userID_);
    sender["version"] = attribute::CreateJsonToSetData(device.GetGameVersion(), attribute::kText);
    const std::string text =
        requests_->support.Text(SupportTitle(device.GetPlatform()), "Customer FeedBack - Mobile", message, sender);
    engine::Log("%s", text.c_str());
    saves_->Add(requests_->support, text);
}

}  // namespace vodezeri
