/*
 * Splits a content reply into named tables and keeps the reply's body as text. The tables must be
 * filled first, because the levels and bets are then read through the lookup operator; if either
 * table is missing, that is logged and its list stays empty.
 */
#include "DataManagers/content/GameContent.h"

#include "engine/core/Log.h"

namespace vodezeri {

GameContent::GameContent(const ServerReply& reply) : text_(reply.Body()) {
    const JsonView content = reply.Result()["content"];
    // The name serves twice, as the key and as the table's own name in its log lines.
    for (const auto& name : content.MemberNames()) tables_.try_emplace(name, name, content[name]);
    for (const auto& entry : (*this)["levels"]) {
        levels_.push_back({entry.Int("id"), entry.Int("xpRequired"), entry.Text("name")});
    }
    for (const auto& entry : (*this)["betamount"]) {
        bets_.push_back({entry.Int("coins"), entry.Int("unlockLevel"), entry.Integer("coinRequired")});
    }
}

const ContentTable& GameContent::operator[](std::string_view name) const {
    static const auto& none = *new ContentTable("that is missing", {});
    const auto found = tables_.find(name);
    if (found != tables_.end()) return found->second;
    engine::Log("The content has no table %s", std::string(name).c_str());
    return none;
}

}  // namespace vodezeri
