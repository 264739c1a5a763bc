/*
 * Runs a real server on a temporary folder and talks to it over HTTP, mostly by JSON-RPC calls.
 * The fixture's helpers build on one another: Save and Stored go through Call, and Call through
 * Post. The clock is a number that the tests move on by hand, so hours and weeks pass at once.
 * Records are kept in the data folder, which is why they are still there after a restart.
 */
#include "server/GameServer.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <json/writer.h>

#include <atomic>

#include "server/JsonText.h"
#include "server/Week.h"
#include "tests/support/TempFolder.h"

namespace server {
namespace {

using testing::HasSubstr;

class Server : public testing::Test {
protected:
    Server() {
        options_.dataFolder = folder_ / "data";
        options_.servedFolder = folder_ / "served";
        // The server asks for the time through this, so a change of now_ counts from the next
        // request on.
        options_.clock = [this] { return now_.load(); };
        folder_.Write("served/assets/archive.zip", "0123456789");
        folder_.Write("served/catalogue.json", R"({"machines": []})");
        Restart();
    }

    void Restart() {
        // The old server is gone before the new one opens the same data folder.
        server_.reset();
        server_.emplace(options_);
    }

    // A client for each request keeps the helpers free of shared connections, so several threads
    // can use them at once.
    httplib::Client Client() const { return httplib::Client(server_->Url()); }
    Json::Value Post(const std::string& body) const {
        // A reply that is not JSON makes value() throw, which fails the test on the spot.
        return ParseJson(Client().Post("/server.php", body, "application/json-rpc")->body).value();
    }
    Json::Value Call(const char* method, std::initializer_list<Json::Value> params) const {
        const Json::Value reply =
            Post(WriteJson(JsonObject({{"id", 1}, {"method", method}, {"params", JsonArray(params)}})));
        EXPECT_TRUE(reply.isMember("result")) << reply;
        // If there is no result this is a null value, and the expectation above has already failed
        // the test.
        return reply["result"];
    }

    void Save(const char* player, std::initializer_list<std::pair<const char*, std::int64_t>> numbers) const {
        Json::Value update;
        // Numbers travel as text: 5 coins become {"coins": {"Value": {"N": "5"}}}.
        for (const auto& [name, number] : numbers) update[name]["Value"]["N"] = std::to_string(number);
        Call("User.setWithGlobalData", {player, update, 999, "zel"});
    }
    std::int64_t Stored(const char* player, const char* name) const {
        return Record(Call("User.getData", {player})["user"]).Number(name);
    }
    Json::Value Tally() const { return Call("User.getDailyTally", {Json::nullValue})["weeklyTally"]; }
    // A single space stands for no result.
    std::string ResultFor(const char* player) const {
        return Call("SlotMachines.obtainAllTournamentDetails", {player})["weeklyTournamentResult"].asString();
    }

    // Declared before the server and so destroyed after it, when the files are no longer in use.
    // The same order keeps the clock's number alive while the server can read it.
    support::TempFolder folder_;
    // Atomic because the tests change it while the server's threads may read it.
    std::atomic<std::int64_t> now_ = 1'736'942'400;  // a Wednesday, at noon
    ServerOptions options_;
    std::optional<GameServer> server_;
};

TEST_F(Server, KeepsRecordsAndBonusTimesOverARestart) {
    // The quote is part of the id and must be stored and found like any other character.
    const char* player = "x'); DROP TABLE players; --";
    // A new player's last bonus lies more than an hour back, so the first one is due at once.
    EXPECT_LT(Stored(player, "lastBonusTime") + 3600, now_);
    EXPECT_EQ(Call("SlotMachines.doBonusSpinCall", {player, "lobby"})["firstVisit"], 1);
    Save(player, {{"coins", 5'000'000'000}});
    Call("User.addCoin", {player, 7});
    Call("User.resetBonusTime", {player});
    Call("User.resetDailyPlunderTime", {player});

    now_ += 400;
    Restart();
    EXPECT_EQ(Stored(player, "coins"), 5'000'000'007);
    EXPECT_EQ(Call("SlotMachines.doBonusSpinCall", {player, "lobby"})["firstVisit"], 0);
    EXPECT_EQ(Call("User.requestBonusTime", {player})["lastBonusTime"], std::to_string(now_ - 400));
    // A day of 86400 seconds less the 400 that have passed.
    EXPECT_EQ(Call("User.getDailyPlunderTime", {player})["remainingTime"], 86000);
}

TEST_F(Server, AwardsFromManyConnectionsAllArrive) {
    std::vector<std::jthread> devices;
    for (int i = 0; i < 30; ++i) devices.emplace_back([this] { Call("User.addCoin", {"player", 10}); });
    // Destroying a jthread joins it, so the total is read after the last call has been answered.
    // An award lost between two connections would leave less than 30 * 10.
    devices.clear();
    EXPECT_EQ(Stored("player", "coins"), 300);
}

TEST_F(Server, TalliesScoresOnceAndSettlesEachWeekOnce) {
    const std::int64_t week = Stored("ann", "userTournamentID");
    // The report gives the week's score so far, so sending it again must not add to the tally.
    for (int repeat = 0; repeat < 2; ++repeat) Save("ann", {{"zelScore", 3'000'000'000}, {"userTournamentID", week}});
    Save("bob", {{"dorvScore", 1'000'000'000}, {"userTournamentID", 0}});
    // Three of four thousand million is 75 percent. Bob's report counts for this week although it
    // names tournament 0.
    EXPECT_EQ(Tally(), *ParseJson(R"({"zel": "3000000000", "dorv": "1000000000", "zelPerc": 75, "dorvPerc": 25})"));

    const std::int64_t left = Call("User.getDailyTally", {Json::nullValue})["timeRemaining"].asInt64();
    // Half of Wednesday is left and then four whole days: the week ends as Sunday does.
    EXPECT_EQ(left, 4 * week::kSecondsPerDay + 12 * 3600);
    // The last second of the week still has no result; the next one does.
    now_ += left - 1;
    EXPECT_EQ(ResultFor("ann"), " ");
    now_ += 1;
    EXPECT_NE(ResultFor("ann"), " ");
    EXPECT_EQ(Tally()["zel"], "0");

    // A report for the week that has ended, with a higher score than the one settled.
    Save("ann", {{"zelScore", 4'000'000'000}, {"userTournamentID", week}});
    const Json::Value results = Call("User.getWeeklyTournamentResults", {std::to_string(week)});
    EXPECT_EQ(results["data"]["weekTally"]["zel"]["N"], "3000000000") << "a finished week never changes";

    Call("User.resetWeeklyUserResults", {"ann"});
    // The coins of a late report are kept while its score is dropped.
    Save("ann", {{"zelScore", 4'000'000'000}, {"userTournamentID", week}, {"coins", 5}});
    EXPECT_EQ(ResultFor("ann"), " ") << "a late report must not offer the reward again";
    EXPECT_EQ(Stored("ann", "coins"), 5);
    EXPECT_EQ(Stored("ann", "zelScore"), 0);

    // Tournament numbers follow one another, so this is the week that has just begun.
    Save("bob", {{"dorvScore", 20}, {"userTournamentID", week + 1}});
    Call("User.resetWeeklyUserResults", {"bob"});
    EXPECT_EQ(Tally()["dorv"], "20") << "a late reset must not take the new week's wins";
}

TEST_F(Server, AFacebookSyncMovesTheGuestsProgressAndBonusTimesToANewAccountAndTheGuestStartsOver) {
    const auto sync = [this](const char* account) {
        return Call("User.syncWithFBNew", {"guest", account, JsonObject({{"firstName", "Ann"}})})["syncStatus"];
    };
    const auto hourlyBonusTime = [this](const char* player) {
        return Call("User.requestBonusTime", {player})["lastBonusTime"].asString();
    };
    const auto dailyBonusLeft = [this](const char* player) {
        return Call("User.getDailyPlunderTime", {player})["remainingTime"].asInt64();
    };
    Save("guest", {{"coins", 777}, {"xp", 40}, {"zelScore", 50}});
    // Achievements are a text attribute that itself holds JSON. Save writes just numbers, so this
    // goes through setData.
    Call("User.setData",
         {"guest", JsonObject({{"achievements_", JsonObject({{"Value", JsonObject({{"S", R"({"a_3":1})"}})}})}})});
    Call("SlotMachines.doBonusSpinCall", {"guest", "lobby"});
    Call("User.resetBonusTime", {"guest"});
    Call("User.resetDailyPlunderTime", {"guest"});
    // With 100 seconds between them, times carried over can be told from times set by the sync.
    now_ += 100;
    EXPECT_EQ(sync("slots_1469"), 1);
    EXPECT_EQ(sync("slots_1469"), 1) << "the first reply may have been lost";

    EXPECT_EQ(Stored("slots_1469", "coins"), 777);
    EXPECT_EQ(Stored("slots_1469", "xp"), 40);
    EXPECT_EQ(hourlyBonusTime("slots_1469"), std::to_string(now_ - 100));
    EXPECT_EQ(dailyBonusLeft("slots_1469"), week::kSecondsPerDay - 100);
    // The score moves with the player and must still be counted once.
    EXPECT_EQ(Tally()["zel"], "50");
    const Json::Value guest = Call("User.getData", {"guest"})["user"];
    for (const char* name : {"coins", "xp", "achievements_"}) EXPECT_FALSE(guest.isMember(name)) << name;
    EXPECT_EQ(Record(guest).Number("zelScore"), 0);
    EXPECT_LT(std::stoll(hourlyBonusTime("guest")) + 3600, now_) << "a new guest's first bonus is waiting";
    EXPECT_EQ(dailyBonusLeft("guest"), 0);
    // The guest's earlier visit went to the account with the rest, so this one is a first visit
    // again.
    EXPECT_EQ(Call("SlotMachines.doBonusSpinCall", {"guest", "lobby"})["firstVisit"], 1);

    Call("SlotMachines.doBonusSpinCall", {"slots_1469", "lobby"});
    // Now the account and the guest each have coins of their own, and the call that answered 1
    // above answers 0.
    Save("slots_1469", {{"coins", 888}});
    Save("guest", {{"coins", 20}});
    EXPECT_EQ(sync("slots_1469"), 0);
    EXPECT_EQ(Stored("guest", "coins"), 20) << "an account that exists takes nothing";
    EXPECT_EQ(sync("slots_2000"), 1);
    EXPECT_EQ(Stored("slots_2000", "coins"), 20);
    EXPECT_EQ(Stored("guest", "coins"), 0);
    // An id without a record is left out of the list.
    const Json::Value friends = Call("User.getFriendsData", {JsonArray({"stranger", "slots_1469"})})["friends"]["data"];
    ASSERT_EQ(friends.size(), 1U);
    EXPECT_EQ(friends[0]["coins"]["N"], "888");
    EXPECT_EQ(friends[0]["firstName"]["S"], "Ann");
}

TEST_F(Server, MalformedRequestsGetAnErrorAndChangeNothing) {
    Save("ann", {{"coins", 5}});
    // The deeply nested brackets must end in a parse error and not exhaust the stack. The setData
    // case with a good coins value beside a bad xp must write neither, and the last case must not
    // create the player it names; both are checked after the loop.
    const std::pair<std::string, RpcError::Code> cases[] = {
        {"", RpcError::kParseError},
        {std::string(5000, '['), RpcError::kParseError},
        {"[1]", RpcError::kInvalidRequest},
        {R"({"method": "User.steal", "params": ["ann"]})", RpcError::kUnknownMethod},
        {R"({"method": "User.addCoin", "params": {"ann": 1}})", RpcError::kInvalidParams},
        {R"({"method": "User.addCoin", "params": ["ann", "many"]})", RpcError::kInvalidParams},
        {R"({"method": "User.setData", "params": ["ann", {"coins": {"Value": {"N": "9"}}, "xp": 1}]})",
         RpcError::kInvalidParams},
        {R"({"method": "User.setData", "params": ["ann", {"coins": {"Value": {"N": "lots"}}}]})",
         RpcError::kInvalidParams},
        {R"({"method": "User.addCoin", "params": ["new"]})", RpcError::kInvalidParams},
    };
    for (const auto& [body, code] : cases) {
        const Json::Value reply = Post(body);
        EXPECT_EQ(reply["error"]["code"], code) << body.substr(0, 80);
        EXPECT_FALSE(reply.isMember("result"));
    }
    // A body this long is refused by its HTTP status, without an RPC reply.
    EXPECT_EQ(Client().Post("/server.php", std::string(300'000, ' '), "application/json-rpc")->status, 413);
    EXPECT_EQ(Stored("ann", "coins"), 5);
    EXPECT_EQ(Call("User.getFriendsData", {JsonArray({"new"})})["friends"]["data"].size(), 0U);
}

TEST_F(Server, ServesRangesOfAssetsAndNothingOutsideThem) {
    const auto part = Client().Get("/assets/archive.zip", {{"Range", "bytes=7-"}});
    EXPECT_EQ(part->status, 206);
    // The archive is the ten digits, so from byte 7 on there are three left.
    EXPECT_EQ(part->body, "789");
    // The catalogue does exist one folder up, so a 404 means that the path was refused and not
    // that the file is missing.
    for (const char* path :
         {"/assets/../catalogue.json", "/assets/%2e%2e/catalogue.json", "/assets/a/../../catalogue.json"}) {
        auto client = Client();
        // Otherwise the client would encode the percent signs and the server would get another
        // path.
        client.set_url_encode(false);
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
}

TEST_F(Server, StoresALongBatchOfEventsAtTheAddressThatItAnnounces) {
    const Json::Value config = Call("GameData.getGameConfig", {"1", "android"})["gameConfig"]["config"];
    EXPECT_EQ(config["shutDown"], "0");
    ASSERT_EQ(config["inhouseAnalyticsURL"], server_->Url() + kTrackerPath);

    // Far above the 8192 bytes that httplib allows a form body by default.
    const std::string batch = "[\"" + std::string(50'000, 'e') + "\"]";
    const auto upload = [this](const std::string& body) {
        return Client().Post(kTrackerPath, body, "application/x-www-form-urlencoded")->body;
    };
    EXPECT_EQ(upload("QuorvelAnalyticsTracker=" + batch), "1");
    // Without the field's name in front the batch is turned down, and the table below must hold no
    // second row.
    EXPECT_EQ(upload(batch), "0");

    // The rows are read straight from the server's file, since what counts is what was stored.
    Database database(options_.dataFolder / "server.sqlite");
    auto rows = database.Query("SELECT batch FROM events");
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Text(0), batch);
    EXPECT_FALSE(rows.Next());
}

TEST_F(Server, ItsOwnFaultsAreNotAnswers) {
    // The server is not restarted, so the broken catalogue is met while a request is being
    // answered. That is reported as status 500 and not as an RPC error, which would blame the
    // request.
    folder_.Write("served/catalogue.json", "{");
    const auto reply =
        Client().Post("/server.php", R"({"method": "GameData.getMachineConfig", "params": []})", "text/plain");
    EXPECT_EQ(reply->status, 500);

    // The first server still holds this port, so the second one must fail in its constructor and
    // say why.
    options_.port = server_->Port();
    EXPECT_THAT([this] { GameServer second(options_); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("port")));
}

}  // namespace
}  // namespace server
