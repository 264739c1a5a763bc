/*
 * Joins the data singletons to an in-process server through a relay and drives them frame by
 * frame. Workers carry the requests, and the outcomes reach the data objects as notifications when
 * Deliver runs, so a test makes changes, calls Settle and then compares both sides. Call,
 * PrepareRecord and OnServer speak to the server's service directly, past the relay and its
 * faults.
 */
#include "tests/DataManagers/Rig.h"

#include <json/writer.h>

#include "DataManagers/StoreKeys.h"
#include "DataManagers/record/Attributes.h"
#include "DataManagers/requests/ServerReply.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Clock.h"
#include "platform/Settings.h"
#include "platform/net/DataConnection.h"
#include "tests/support/Wait.h"

namespace vodezeri {
namespace {

server::ServerOptions OptionsIn(const std::filesystem::path& folder) {
    server::ServerOptions options;
    options.dataFolder = folder / "server";
    options.clock = engine::clock::Seconds;
    return options;
}

void AwaitWorkers() {
    ASSERT_TRUE(support::WaitUntil([] { return !DataConnection::IsAnyRequestRunning(); }));
}

}  // namespace

// Members are built in the header's order: java must come before server, whose folder it supplies,
// and server before relay.
Rig::Rig() : server(OptionsIn(java.DataPath())) {
    tessaly::Settings::GetInstance().serverUrl = relay.Url();
    store::kOldGuestID.Set("tester");
}

Rig::~Rig() {
    // Workers may still be using the relay, and the members are destroyed once this body ends, so
    // they have to finish first.
    relay.Fail();
    AwaitWorkers();
}

void Rig::SignIn() {
    player.ResetInstance();
    game.GetGameData();
    player.GetUniqueUserIDFromServer();
    Settle();
    // The id is known only after the first Settle has delivered its reply, and the record is asked
    // for under that id.
    store::kUniqueGameID.Set(player.getUniqueGameID());
    player.SetUserID(player.getUniqueGameID());
    player.GetUserData();
    Settle();
}

void Rig::Deliver() {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().ProcessFiredNotifications();
}

// A handler may answer an outcome with another request. With one such follow-up, the first round
// counts 1 before delivering and 2 after, and the second finds 2 both times and returns. The limit
// turns endless retries into a failed test.
void Rig::Settle() {
    constexpr int kMostRounds = 5000;
    for (int round = 0; round < kMostRounds; ++round) {
        AwaitWorkers();
        const int sent = relay.Count();
        Deliver();  // the outcomes
        Deliver();  // what their handlers posted
        AwaitWorkers();
        if (relay.Count() == sent) return;
    }
    FAIL() << "the requests never end";
}

const int& Rig::Hear(const std::string& name) {
    // A std::map never moves its entries, so this reference stays good in the observer and the
    // caller while other names are added.
    int& count = heard_[name];
    tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(
        this, [&count] { ++count; }, name);
    return count;
}

void Rig::Spin(Coins bet, Coins win, int xp) {
    player.IncrementTotalSpins(1);
    player.SetTotalCoins(player.GetTotalCoins() - bet);
    // The debit is reported by itself: Spin(100, 700) on 10000 coins is saved as 9900 and then as
    // 10600.
    player.SetSpinResult();
    player.SetZelScore(player.GetZelScore() + win);
    player.SetWinCoins(win);
    player.IncrementMaxWin(win);
    player.SetTotalCoins(player.GetTotalCoins() + win);
    player.SetXP(player.GetXP() + xp);
    player.SetSpinResult();
}

Json::Value Rig::Call(const std::string& method, const std::string& params) {
    return server.Service().Call(method, ParseJson(params));
}

void Rig::PrepareRecord(const std::string& attributes, const std::string& id) {
    const Json::Value record = ParseJson(attributes);
    Json::Value params;
    params[0] = id;
    // {"coins":{"N":"5"}} is sent as {"coins":{"Value":{"N":"5"}}}.
    for (const auto& name : record.getMemberNames()) params[1][name]["Value"] = record[name];
    server.Service().Call("User.setData", params);
}

std::string Rig::OnServer(const std::string& name) {
    const Json::Value value = Call("User.getData", "[\"" + player.GetUserID() + "\"]")["user"][name];
    // Numbers are held under N and texts under S; an attribute the record lacks gives an empty
    // string.
    return value.get("N", value["S"]).asString();
}

void Rig::ExpectServerHasDevicesProgress() {
    EXPECT_FALSE(player.IsSaving());
    const std::pair<const char*, Coins> totals[] = {{"coins", player.GetTotalCoins()},
                                                    {"xp", player.GetXP()},
                                                    {"zelScore", player.GetZelScore()},
                                                    {"dorvScore", player.GetDorvScore()},
                                                    {"maxWin", player.GetMaxWIn()},
                                                    {"totalSpin", player.GetTotalSpins()},
                                                    {"userTournamentID", player.GetUserTournamentID()}};
    for (const auto& total : totals) EXPECT_EQ(OnServer(total.first), std::to_string(total.second)) << total.first;

    const NameSet achievements(OnServer("achievements_"));
    const NameSet worlds(OnServer("worlds"));
    // A name missing on both sides agrees as false, so only a difference between device and server
    // fails.
    for (int number = 1; number <= kAchievementCount; ++number) {
        const std::string achievement = "a_" + std::to_string(number);
        const std::string world = "slots_" + std::to_string(number);
        EXPECT_EQ(achievements.Contains(achievement), player.IsAchieved(achievement)) << achievement;
        EXPECT_EQ(worlds.Contains(world), player.IsWorldUnlocked(world)) << world;
    }
}

// Feeds the reply handler itself, so no request is made and the tables can be read at once.
void UseContent(const std::string& tables) {
    GameData::GetInstance().GetGameDataResponse(ServerReply(R"({"result":{"content":)" + tables + "}}"));
}

}  // namespace vodezeri
