/*
 * Starts the game server on the test's folders, and reads and writes player records by calling its
 * service directly, with the User.getData and User.setData calls, instead of going through the
 * network.
 */
#include "tests/player/TestServer.h"

#include "engine/core/Clock.h"
#include "server/JsonText.h"

namespace support {
namespace {

server::ServerOptions MakeOptions(const GameContent& content, const std::filesystem::path& dataFolder,
                                  const std::string& url) {
    server::ServerOptions options;
    options.publicUrl = url;
    options.dataFolder = dataFolder;
    options.contentFolder = content.ContentFolder();
    options.servedFolder = content.ServedFolder();
    // The function itself is handed over, not a reading of it, so the server's time moves with the
    // engine's.
    options.clock = engine::clock::Seconds;
    return options;
}

}  // namespace

TestServer::TestServer(const GameContent& content, const std::filesystem::path& dataFolder, const std::string& url)
    : server_(MakeOptions(content, dataFolder, url)) {}

server::Record TestServer::RecordOf(const std::string& userId) {
    return server::Record(Service().Call("User.getData", server::JsonArray({userId}))["user"]);
}

void TestServer::Update(const std::string& userId, const std::map<std::string, std::int64_t>& numbers,
                        const std::map<std::string, std::string>& texts) {
    // An explicit object, so that two empty maps send {} and not null.
    Json::Value update(Json::objectValue);
    // Numbers travel as text under a type tag: coins = 500 becomes {"coins": {"Value": {"N":
    // "500"}}}. Texts use the tag S in the same place.
    for (const auto& [name, number] : numbers) update[name]["Value"]["N"] = std::to_string(number);
    for (const auto& [name, text] : texts) update[name]["Value"]["S"] = text;
    Service().Call("User.setData", server::JsonArray({userId, update}));
}

}  // namespace support
