/*
 * Reads the content's JSON tables once, at construction, into plain amounts and a list of levels,
 * which the level lookups then use without touching the files again. A missing table or row id
 * throws, so a test stops early.
 */
#include "tests/monkey/Dues.h"

#include <json/value.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "server/JsonText.h"
#include "tests/support/TempFolder.h"

namespace support {
namespace {

Json::Value Table(const std::filesystem::path& contentFolder, const std::string& name) {
    const auto table = server::ParseJson(ReadFile(contentFolder / "tables" / (name + ".json")));
    if (!table || !table->isArray()) throw std::runtime_error("the content has no table " + name);
    return *table;
}

// The number under `key` of the row whose "id" is `id`.
vodezeri::Coins Amount(const Json::Value& table, const std::string& id, const std::string& key) {
    // The first row with the id wins; a key missing from it reads as null, and so as 0.
    for (const Json::Value& row : table) {
        if (row["id"].asString() == id) return row[key].asInt64();
    }
    throw std::runtime_error("the content has no row " + id);
}

}  // namespace

Dues::Dues(const std::filesystem::path& contentFolder) {
    for (const Json::Value& row : Table(contentFolder, "levels")) {
        levels_.push_back({row["xpRequired"].asInt64(), row["rewardCoins"].asInt64()});
    }
    welcome = Table(contentFolder, "welcomeBonus")[0]["coins"].asInt64();
    hourly = Table(contentFolder, "hourlyBonus")[0]["coins"].asInt64();
    const Json::Value rewards = Table(contentFolder, "rewards");
    login = Amount(rewards, "login", "coins");
    achievement = Amount(rewards, "achievement", "coins");
    tournament = Amount(rewards, "tournament", "coins");
    shareIncentive = Amount(Table(contentFolder, "incentives"), "share", "amount");
}

// The last row only marks where the top level ends.
int Dues::LevelFor(std::int64_t xp) const {
    const int rows = static_cast<int>(levels_.size());
    for (int next = 1; next < rows; ++next) {
        // Row `next` starts level `next + 1`, so the index is itself the level still held. With
        // requirements 0, 40 and 80, 40 xp passes row 1 and returns 2 at row 2. Rows must ascend.
        if (levels_[next].xpRequired > xp) return next;
    }
    // Keeps the level at 1 for a table of one row or none.
    return std::max(1, rows - 1);
}

vodezeri::Coins Dues::LevelReward(int level) const {
    // Level n's reward sits at index n - 1.
    return level >= 1 && level < static_cast<int>(levels_.size()) ? levels_[level - 1].reward : 0;
}

}  // namespace support
