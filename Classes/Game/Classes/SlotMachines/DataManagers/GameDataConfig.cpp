/*
 * Requests the game's configuration and the cross-promotion offers, and reads shutdown, update,
 * maintenance and address settings from the stored configuration. An accepted configuration reply
 * is kept whole and searched at each call, so answers follow the latest one. Offers are not kept
 * here but go to the list in GameUtil.
 */
#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/requests/GameRequests.h"
#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "platform/bridges/MiscAdapter.h"

namespace vodezeri {
namespace {

std::optional<CrossPromoGame> ReadOffer(JsonView offer) {
    const auto id = offer["id"].Text();
    const auto package = offer["package"].Text();
    const auto url = offer["url"].Text();
    const auto coins = offer["coins"].Decimal();
    // All four members are required; an offer lacking one is dropped rather than filled in.
    if (!id || !package || !url || !coins) return std::nullopt;
    return CrossPromoGame(*id, *package, *url, *coins);
}

}  // namespace

void GameData::GetGameConfig() {
    auto& device = tessaly::MiscAdapter::GetInstance();
    requests_->config.Ask(this, &GameData::GetGameConfigResponse, device.GetGameVersion(), device.GetPlatform());
}

void GameData::GetGameConfigResponse(const ServerReply& reply) {
    // The check comes before the assignment, so a reply without this object leaves the earlier
    // configuration in force.
    if (!reply.Result()["gameConfig"].IsObject()) return RejectReply(requests_->config);
    *config_ = reply;
    Announce(notification::kGotGameConfig);
}

void GameData::GetCrossPromo() {
    const std::string platform = tessaly::MiscAdapter::GetInstance().GetPlatform();
    // The offers request has its own name for the Amazon platform; other platform names pass
    // unchanged.
    requests_->crossPromo.Ask(this, &GameData::GetCrossPromoResponse, platform == "amazon" ? "amazonmarket" : platform);
}

void GameData::GetCrossPromoResponse(const ServerReply& reply) {
    const JsonView offers = reply.Result()["data"];
    if (!offers.IsArray()) return RejectReply(requests_->crossPromo);
    for (const JsonView entry : offers.Elements()) {
        // An unreadable offer is skipped and the others still join the end of the list.
        if (auto offer = ReadOffer(entry)) GameUtil::GetInstance().crossPromoGames.push_back(std::move(*offer));
    }
    Announce(notification::kGotCrossPromo);
}

JsonView GameData::Config() const {
    // The forceUpdate and maintanenceMode flags lie directly in this object, while the texts that
    // ConfigText reads lie one level deeper, in its "config" member.
    return config_->Result()["gameConfig"];
}

std::string GameData::ConfigText(const char* name) const {
    auto text = Config()["config"][name].Text();
    if (!text) engine::Log("The configuration has no %s", name);
    return std::move(text).value_or("");
}

bool GameData::HasToShutDown() const {
    // Unlike the two flags beside "config", this one comes as text and must be converted.
    return ToInteger(ConfigText("shutDown")) != 0;
}

bool GameData::HasToForceUpdate() const {
    return Config()["forceUpdate"].Number().value_or(0) != 0;
}

std::string GameData::GetForceUpdateTitle() const {
    return ConfigText("forceUpdateTitle");
}

std::string GameData::GetForceUpdateMsg() const {
    return ConfigText("forceUpdateMessage");
}

std::string GameData::GetForceUpdateButton() const {
    return ConfigText("forceUpdateButtonTitle");
}

bool GameData::IsMaintenanceMode() {
    // Maintenance holds only if the flag is set and all three texts are present. The chain stops
    // at the first missing text, by which time those before it have already been copied; a missing
    // text never overwrites the one held.
    const auto take = [texts = Config()["config"]](const char* name, std::string& text) {
        const auto found = texts[name].Text();
        if (found) text = *found;
        return found.has_value();
    };
    // The server spells the flag so.
    return Config()["maintanenceMode"].Number().value_or(0) != 0 && take("maintenanceTitle", maintenanceTitle_) &&
           take("maintenanceMessage", maintenanceMessage_) && take("maintenanceButtonTitle", maintenanceButton_);
}

std::string GameData::qgtURL() const {
    return ConfigText("qgtURL");
}

std::string GameData::bctURL() const {
    return ConfigText("bctURL");
}

std::string GameData::mwdURL() const {
    return ConfigText("mwdURL");
}

std::string GameData::GetKontagentKey() const {
    return ConfigText("kontagentKey");
}

std::string GameData::GetInHouseAnalyticsURL() const {
    return ConfigText("inhouseAnalyticsURL");
}

// The tracker knows the game by the setting, whatever the configuration's "inhouseAnalyticsKey" says.
std::string GameData::GetInHouseAnalyticsKey() const {
    return tessaly::Settings::GetInstance().inHouseAnalyticsKey;
}

}  // namespace vodezeri
