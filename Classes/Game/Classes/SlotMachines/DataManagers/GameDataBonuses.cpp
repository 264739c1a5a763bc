/*
 * Keeps the first-visit, login and daily bonus flags, and reads bonus amounts and action weights
 * from the content tables. The reply to the bonus spin request sets its flags before it is
 * announced, so listeners find them settled, while the login flag is set directly by
 * ActivateLoginBonus.
 */
#include <algorithm>

#include "DataManagers/GameData.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "DataManagers/content/GameContent.h"
#include "DataManagers/requests/GameRequests.h"
#include "engine/core/Log.h"

namespace vodezeri {
namespace {

constexpr Coins kDefaultWelcomeBonus = 10000;
// Counted from 0, so this is the sixth entry of the rewards table.
constexpr int kTournamentRewardIndex = 5;
constexpr int kDailySpinReels = 5;
constexpr float kUnknownWeight = -1;

bool IsWholeSpin(JsonView spin) {
    const auto stops = spin.Elements();
    // Only stops that yield a number count, so five stops with one unreadable make four and the
    // spin is not whole.
    return std::count_if(stops.begin(), stops.end(), [](JsonView stop) { return stop.Number(); }) >= kDailySpinReels;
}

float Weight(const GameContent& content, std::string_view action, std::string_view factor) {
    const ContentEntry& entry = content["userSegmentation"].First("userAction", action);
    // The -1 keeps an unlisted action apart from one whose weight is 0.
    return entry ? ToFloat(entry.Text(factor)) : kUnknownWeight;
}

}  // namespace

void GameData::DoBonusSpinCall(const std::string& place) {
    requests_->bonusSpin.Ask(this, &GameData::DoBonusSpinCallResponse, UserData::GetInstance().GetUserID(), place);
}

void GameData::DoBonusSpinCallResponse(const ServerReply& reply) {
    if (!reply.Parses()) return RejectReply(requests_->bonusSpin);
    firstVisit_ = reply.Result()["firstVisit"].Number() == 1;
    // A first visit leaves the daily flag as it was, whatever spin the reply carries.
    if (!firstVisit_) dailyPlunder_ = IsWholeSpin(reply.Result()["dailySpin"]);
    Announce(notification::kGotBonusSpin);
}

void GameData::ActivateLoginBonus() {
    loginBonus_ = true;
    // This stored mark outlasts ResetBonuses, which clears only the flag in memory.
    store::kFirstTimeUserExpBonus.Set(true);
}

void GameData::ResetBonuses() {
    firstVisit_ = false;
    loginBonus_ = false;
    dailyPlunder_ = false;
}

Coins GameData::GetHourlyBonusAmount() const {
    return (*content_)["hourlyBonus"].At(0).Integer("coins");
}

Coins GameData::GetWelcomeBonusAmount() const {
    const ContentEntry& entry = (*content_)["welcomeBonus"].At(0);
    return entry.Has("coins") ? entry.Integer("coins") : kDefaultWelcomeBonus;
}

Coins GameData::GetTournamentReward() const {
    return (*content_)["rewards"].At(kTournamentRewardIndex).Integer("coins");
}

Coins GameData::GetIncentiveAmount(std::string_view id) const {
    engine::Log("product load 5 GetIncentiveAmount  : %s", content_->Text().c_str());
    return (*content_)["incentives"].First("id", id).Integer("amount");
}

float GameData::GetViralityWeightage(std::string_view action) const {
    return Weight(*content_, action, "virality_factor");
}

float GameData::GetActivityWeightage(std::string_view action) const {
    return Weight(*content_, action, "activity_factor");
}

}  // namespace vodezeri
