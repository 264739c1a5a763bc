#include "server/PlayerMethods.h"

#include <random>

#include "server/JsonText.h"
#include "server/Week.h"

namespace server {
namespace {

constexpr std::int64_t kHourlyBonusPeriod = 3600;

// Keeps a report from taking the player back into a week that is settled, which would offer its reward again.
void GuardTournament(Record& update, const Record& stored, std::int64_t now) {
    if (!update.Has(kTournament)) return;
    // The game writes 0 into a record that is older than the contest.
    if (update.Number(kTournament) == 0) update.SetNumber(kTournament, week::Number(now));
    if (update.Number(kTournament) >= stored.Number(kTournament)) return;
    for (const char* name : {kTournament, kZelScore, kDorvScore}) update.Remove(name);
}

}  // namespace

Player PlayerMethods::NewPlayer(const std::string& id, std::int64_t now) {
    Player player;
    player.id = id;
    player.record.SetNumber(kLastBonusTime, now - 2 * kHourlyBonusPeriod);  // the first bonus is waiting
    EnterTournament(player.record, now);
    return player;
}

Player PlayerMethods::Caller(const Request& request) {
    const std::string id = request.Text(0);
    if (auto player = store_.Find(id)) return *player;
    Player player = NewPlayer(id, request.now);
    Save(player, request);
    return player;
}

void PlayerMethods::Save(const Player& player, const Request& request) {
    store_.Save(player, week::Number(request.now));
}

// The first identifier that the device knows is the id, so asking again gives the same one.
Json::Value PlayerMethods::GetGameId(const Request& request) {
    const auto reply = [](const std::string& id) { return JsonObject({{"data", JsonObject({{"id", id}})}}); };
    for (Json::ArrayIndex i = 0; i < request.params.size(); ++i) {
        if (!request.params[i].isNull()) return reply(request.Text(i));
    }
    std::random_device random;
    return reply("guest_" + std::to_string(std::uniform_int_distribution<std::uint64_t>()(random)));
}

Json::Value PlayerMethods::SyncWithFacebook(const Request& request) {
    const std::string accountId = request.Text(1);
    const Json::Value& profile = request.params[2];
    Request::Require(profile.isObject(), 2, "an object");

    // A new account takes the guest's record whole: progress, sets, scores and bonus times. The guest starts over as a
    // new guest, so that nothing is held by both, and a device that later plays without Facebook cannot spend it again.
    std::optional<Player> account = store_.Find(accountId);
    if (!account) {
        const std::string guestId = request.Text(0);
        std::optional<Player> guest = store_.Find(guestId);
        account = guest.value_or(NewPlayer(accountId, request.now));
        account->id = accountId;
        account->loginBonusDue = true;
        if (guest) Save(NewPlayer(guestId, request.now), request);
    }
    for (const char* name : {"fbId", "firstName", "lastName", "name", "gender", "email"}) {
        if (profile[name].isString()) account->record.SetText(name, profile[name].asString());
    }
    Save(*account, request);
    return JsonObject({{"syncStatus", account->loginBonusDue ? 1 : 0}});
}

Json::Value PlayerMethods::GetData(const Request& request) {
    return JsonObject({{"success", 1}, {"requestTime", request.now}, {"user", Caller(request).record.Attributes()}});
}

// Also takes the spin reports. Their coins won are left unread, since one spin reports them more than once.
Json::Value PlayerMethods::SetData(const Request& request) {
    Player player = Caller(request);
    Record update = Record::FromUpdate(request.params[1]);
    GuardTournament(update, player.record, request.now);
    player.record.Merge(update);
    Save(player, request);
    return request.params[1];
}

Json::Value PlayerMethods::AddCoins(const Request& request) {
    Player player = Caller(request);
    const std::int64_t coins = SaturatingAdd(player.record.Number(kCoins), request.Number(1));
    player.record.SetNumber(kCoins, coins);
    Save(player, request);
    return JsonObject({{kCoins, std::to_string(coins)}});
}

Json::Value PlayerMethods::GetFriendsData(const Request& request) {
    const Request ids{request.params[0], request.now};
    Request::Require(ids.params.isArray() || ids.params.isNull(), 0, "a list");

    Json::Value friends(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < ids.params.size(); ++i) {
        const auto player = store_.Find(ids.Text(i));
        if (!player) continue;
        Json::Value& entry = friends.append(JsonObject({{"id", JsonObject({{"S", player->id}})}}));
        for (const char* name : {kCoins, "firstName", "fbId", "xp", "joiningDate", "achievements_", "totalBonus",
                                 "totalFreespin", "maxWin", "totalSpin"}) {
            if (player->record.Has(name)) entry[name] = player->record.Attributes()[name];
        }
    }
    return JsonObject({{"friends", JsonObject({{"data", friends}})}});
}

}  // namespace server
