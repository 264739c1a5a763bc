/*
 * Answers JSON-RPC calls and stores uploaded batches of events, all in one database. Answer parses
 * a request and builds the reply around Call, which finds the method in a table of bound functions
 * and runs it. Calls and uploads take the same mutex and a transaction each, so a method must not
 * begin another: SQLite does not nest them. The table is filled in the constructor and only read
 * afterwards, which lets Call search it before it locks. Its functions point into this object,
 * which therefore has to stay where it was built.
 */
#include "server/GameService.h"

#include "server/JsonText.h"

namespace server {
namespace {

constexpr std::string_view kUploadPrefix = "QuorvelAnalyticsTracker=";
// The server runs on the player's own disk, and nothing takes the batches away.
constexpr std::int64_t kBatchesKept = 10000;

Json::Value ErrorOf(const RpcError& error) {
    return JsonObject({{"code", error.GetCode()}, {"message", error.what()}});
}

}  // namespace

// The header has to declare the database ahead of the players, who are built on it: members are
// built in that order, whatever this list says. The absolute path gives the file a parent folder,
// which Database creates, even when the data folder is empty.
GameService::GameService(const ServerOptions& options, const std::string& baseUrl)
    : clock_(options.clock),
      database_(std::filesystem::absolute(options.dataFolder / "server.sqlite")),
      content_(options, baseUrl),
      players_(database_) {
    // An INTEGER PRIMARY KEY is the row id itself, which the clean-up in StoreEvents relies on.
    database_.Run("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time INTEGER, batch TEXT)");
    database_.Run("CREATE TABLE IF NOT EXISTS feedback (time INTEGER, title TEXT, message TEXT, sender TEXT)");

    // Binds a method to its object by address, so that Call has only the Request left to pass.
    const auto content = [this](auto method) { return std::bind_front(method, &content_); };
    const auto players = [this](auto method) { return std::bind_front(method, &players_); };
    methods_ = {
        {"GameData.getGameConfig", content(&ContentMethods::GetGameConfig)},
        {"GameData.getGameData", content(&ContentMethods::GetGameData)},
        {"GameData.getMachineConfig", content(&ContentMethods::GetMachineConfig)},
        {"GameData.getTestReel", content(&ContentMethods::GetTestReel)},
        {"SlotMachines.doBonusSpinCall", players(&PlayerMethods::EnterGame)},
        {"SlotMachines.obtainAllTournamentDetails", players(&PlayerMethods::GetTournamentDetails)},
        {"User.addCoin", players(&PlayerMethods::AddCoins)},
        {"User.getCrossPromo", content(&ContentMethods::GetCrossPromo)},
        {"User.getDailyPlunderTime", players(&PlayerMethods::GetDailyBonusTime)},
        {"User.getDailyTally", players(&PlayerMethods::GetTally)},
        {"User.getData", players(&PlayerMethods::GetData)},
        {"User.getFriendsData", players(&PlayerMethods::GetFriendsData)},
        {"User.getGameId", players(&PlayerMethods::GetGameId)},
        {"User.getWeeklyTournamentResults", players(&PlayerMethods::GetTournamentResults)},
        {"User.requestBonusTime", players(&PlayerMethods::GetHourlyBonusTime)},
        {"User.resetBonusTime", players(&PlayerMethods::ResetHourlyBonusTime)},
        {"User.resetDailyPlunderTime", players(&PlayerMethods::ResetDailyBonusTime)},
        {"User.resetWeeklyUserResults", players(&PlayerMethods::ResetWeeklyResults)},
        {"User.sendDebugInfo", std::bind_front(&GameService::StoreFeedback, this)},
        {"User.setData", players(&PlayerMethods::SetData)},
        {"User.setWithGlobalData", players(&PlayerMethods::SetData)},
        {"User.syncWithFBNew", players(&PlayerMethods::SyncWithFacebook)},
    };
}

std::string GameService::Answer(std::string_view request) {
    // The id stays null until one has been read, which is what JSON-RPC asks for when a request
    // cannot be parsed.
    Json::Value reply = JsonObject({{"jsonrpc", "2.0"}, {"id", Json::nullValue}});
    // Only an RpcError becomes a reply. Other exceptions, such as a failing database or an
    // unreadable content file, go on to the caller.
    try {
        const std::optional<Json::Value> call = ParseJson(request);
        if (!call) throw RpcError(RpcError::kParseError, "the request is not JSON");
        // The test for an object comes first, because JsonCpp refuses to look up a name in a list
        // or a text. A batch, being a list, is turned away here too.
        if (!call->isObject() || !(*call)["method"].isString()) throw RpcError(RpcError::kInvalidRequest, "no method");
        // Copied before the call, so that an error from the method still carries the id.
        reply["id"] = (*call)["id"];
        reply["result"] = Call((*call)["method"].asString(), (*call)["params"]);
    } catch (const RpcError& error) {
        reply["error"] = ErrorOf(error);
    }
    return WriteJson(reply);
}

Json::Value GameService::Call(const std::string& method, const Json::Value& params) {
    const auto found = methods_.find(method);
    if (found == methods_.end()) throw RpcError(RpcError::kUnknownMethod, "unknown method");
    // Parameters that are left out read as null and are refused, so a call without arguments has
    // to send an empty list.
    if (!params.isArray()) throw RpcError(RpcError::kInvalidParams, "the parameters must be a list");

    // Locked before the transaction begins and so released after it ends: the commit or the
    // rollback still has the database to itself.
    const std::lock_guard lock(mutex_);
    Database::Transaction transaction(database_);
    // The time is read once, under the lock, and handed to the method with its parameters. A
    // method that throws skips the commit, and what it wrote is rolled back.
    Json::Value result = found->second(Request{params, clock_()});
    transaction.Commit();
    return result;
}

bool GameService::StoreEvents(std::string_view upload) {
    if (!upload.starts_with(kUploadPrefix)) return false;

    const std::lock_guard lock(mutex_);
    Database::Transaction transaction(database_);
    // The batch is stored as it came, without its prefix and without decoding.
    database_.Run("INSERT INTO events (time, batch) VALUES (?, ?)", {clock_(), upload.substr(kUploadPrefix.size())});
    // Needs the insert just before it, whose id it counts back from. Batch 10001 gives 10001 -
    // 10000 = 1, so row 1 goes and 10000 stay; up to batch 10000 the limit is 0 or less and
    // nothing goes.
    database_.Run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {kBatchesKept});
    transaction.Commit();
    return true;
}

// Runs inside Call, which already holds the lock and the transaction, so it takes neither.
Json::Value GameService::StoreFeedback(const Request& request) {
    const Json::Value& params = request.params;
    Request::Require(params[0].isString(), 0, "a text");
    Request::Require(params[2].isString(), 2, "a text");
    // The second parameter is not stored. The fourth may have any shape, as it is kept as JSON,
    // and reads as null when it is left out. The temporary texts live until Run returns.
    database_.Run("INSERT INTO feedback VALUES (?, ?, ?, ?)",
                  {request.now, params[0].asString(), params[2].asString(), WriteJson(params[3])});
    return JsonObject({{"success", 1}});
}

}  // namespace server
