/*
 * Takes in the content tables that the other getters rely on, and answers questions about levels
 * and worlds. An accepted reply replaces the content, then the top level is derived from it, and
 * only then is the arrival announced, so listeners see the two in step. Lookups by experience need
 * level rows that rise by xpRequired.
 */
#include <algorithm>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/content/GameContent.h"
#include "DataManagers/requests/GameRequests.h"
#include "engine/core/Log.h"

namespace vodezeri {
namespace {

// An unknown world follows the rules of the first.
const ContentEntry& World(const GameContent& content, std::string_view world) {
    const ContentTable& worlds = content["worlds"];
    const ContentEntry& entry = worlds.First("world", world);
    return entry ? entry : worlds.At(0);
}

}  // namespace

void GameData::GetGameData() {
    requests_->content.Ask(this, &GameData::GetGameDataResponse, Json::Value());
}

void GameData::GetGameDataResponse(const ServerReply& reply) {
    // A reply without content leaves the earlier tables and top level untouched.
    if (!reply.Result()["content"].IsObject()) return RejectReply(requests_->content);
    *content_ = GameContent(reply);
    SetMaxLevel();
    Announce(notification::kGotGameData);
}

// The last entry only marks where the top level ends.
void GameData::SetMaxLevel() {
    const ContentTable& levels = (*content_)["levels"];
    // With 51 entries numbered from 1, size - 2 is index 49, whose id is 50.
    maxLevel_ = levels.At(levels.size() - 2).Int("id");
}

int GameData::GetLevel(int xp) const {
    const auto& levels = content_->Levels();
    if (levels.empty()) engine::Log("The content has no levels");
    // The level is the row before the first limit still out of reach. With limits 0, 100 and 300,
    // an xp of 100 already gives the second row; 300 or more finds no such row and gives the top
    // level.
    for (std::size_t next = 1; next < levels.size(); ++next) {
        if (levels[next].xpRequired > xp) return levels[next - 1].id;
    }
    return maxLevel_;
}

// The name is that of the level being worked towards.
std::string GameData::GetLevelName(int xp) const {
    const auto& levels = content_->Levels();
    for (std::size_t index = 1; index < levels.size(); ++index) {
        // Because of >=, an xp of exactly 100 still gets the name of the row that begins at 100,
        // and 101 gets the next row's.
        if (levels[index].xpRequired >= xp) return levels[index].name;
    }
    return kDefaultLevelName;
}

int GameData::GetLevelLimit(int level) const {
    const auto& levels = content_->Levels();
    const auto found = std::find_if(levels.begin(), levels.end(), [level](auto& entry) { return entry.id == level; });
    // An unlisted level gives 0, just like a level that begins at 0.
    return found == levels.end() ? 0 : found->xpRequired;
}

std::vector<int> GameData::LevelsBetween(int above, int upTo) const {
    std::vector<int> between;
    for (const Level& level : content_->Levels()) {
        if (level.id > above && level.id <= upTo) between.push_back(level.id);
    }
    // The table's order is not relied on, and unique drops only neighbouring duplicates, so the
    // sort must come first.
    std::sort(between.begin(), between.end());
    between.erase(std::unique(between.begin(), between.end()), between.end());
    return between;
}

Coins GameData::GetLevelReward(int index) const {
    return (*content_)["levels"].At(index).Integer("rewardCoins");
}

int GameData::GetLevelRequiredToUnlockWorld(std::string_view world) const {
    return World(*content_, world).Int("levelRequired");
}

Coins GameData::GetAmountRequiredToUnlockWorld(std::string_view world) const {
    return World(*content_, world).Integer("amountRequired");
}

std::string GameData::PetNameForWorld(std::string_view world) const {
    return World(*content_, world).Text(GameUtil::GetInstance().GetPetID() == kDorv ? "dorvMachine" : "zelMachine");
}

int GameData::GetLimitedTimeWorldUnlockStatus(std::string_view world) const {
    const ContentTable& worlds = (*content_)["worlds"];
    engine::Log("worlds %d", worlds.size());
    // No fallback to the first world here: an unlisted one has status 0.
    return worlds.Last("world", world).Int("unlockStatus");
}

}  // namespace vodezeri
