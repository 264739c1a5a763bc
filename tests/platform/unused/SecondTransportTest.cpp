/*
 * Exercises a background HTTP request and the sprite sheet updater built on versions, both against
 * a real local server. Results arrive as notifications, which the fixture's watcher collects by
 * delivering repeatedly until enough have come. The first test takes one request name through
 * success and several kinds of failure; the second follows version lists from the package, the
 * documents and the server to the files that end up on disk.
 */
#include <gmock/gmock.h>

#include "platform/unused/TSYDataConnection.h"
#include "platform/unused/assets/AssetLoader.h"
#include "platform/unused/assets/GameAssetVersionController.h"
#include "platform/unused/rpc/Sockets.h"
#include "server/GameServer.h"
#include "tests/support/JavaSide.h"
#include "tests/support/NotificationWatcher.h"
#include "tests/support/Wait.h"
#include "tests/support/Zip.h"

namespace tessaly {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class SecondTransport : public testing::Test {
protected:
    // The served files are written before the server starts. It sits in an optional so that a test
    // can shut it down midway, and is declared after the folder so that it goes first.
    SecondTransport() {
        server::ServerOptions options;
        options.dataFolder = folder_ / "data";
        options.servedFolder = folder_.Path();
        folder_.Write("assets/new.png", "new picture");
        folder_.Write("assets/new.json", "new frames");
        server_.emplace(options);
    }

    // One delivery may bring several notices, so the result can be longer than count; callers that
    // match the whole list thereby catch extra ones. When time runs out, the expectation fails and
    // whatever was heard is returned.
    std::vector<std::string> Hear(std::size_t count) {
        std::vector<std::string> heard;
        EXPECT_TRUE(WaitUntil([&] {
            for (const std::string& each : watcher_.Deliver()) heard.push_back(each);
            return heard.size() >= count;
        }));
        return heard;
    }

    // The name to watch comes from the connection, so watching can only begin once the request has
    // been made.
    std::vector<std::string> OutcomeOf(const engine::Ref<TSYDataConnection>& connection) {
        watcher_.Watch(connection->GetNotificationName());
        return Hear(1);
    }

    TempFolder folder_;
    std::optional<server::GameServer> server_;
    NotificationWatcher watcher_{kAssetDownloadCompleted};
};

TEST_F(SecondTransport, PostsOneOutcomeAndThenFreesItsName) {
    const std::string url = server_->Url() + "/server.php";
    const char* request = R"({"method": "User.getGameId", "params": ["ann"]})";
    EXPECT_THAT(OutcomeOf(TSYDataConnection::SendDataToServer(url, request, "reply")), ElementsAre(HasSubstr("ann")));
    EXPECT_THAT(OutcomeOf(TSYDataConnection::SendDataToServer(server_->Url() + "/absent", request, "reply")),
                ElementsAre(EndsWith(kDCResponseError)));

    // The port is read before the server goes, because the same address is used again: first with
    // nobody listening, then with a listener that stays silent.
    const int port = server_->Port();
    server_.reset();
    EXPECT_THAT(OutcomeOf(TSYDataConnection::SendDataToServer(url, request, "reply")),
                ElementsAre(EndsWith(kDCSendError)));

    // Listening without accepting lets the client connect and send but never gives it a reply, so
    // the request stays open for the next steps.
    networking::Socket silent = networking::bind(networking::TransportProtocol::Tcp, "127.0.0.1", port);
    ASSERT_EQ(listen(silent.get(), 1), 0);
    const auto waiting = TSYDataConnection::SendDataToServer(url, request, "reply");
    // The name is still taken by the waiting request. The earlier requests could share it because
    // each had already posted its outcome.
    EXPECT_EQ(TSYDataConnection::SendDataToServer(url, request, "reply"), nullptr);
    waiting->setTimeOutRequest();
    EXPECT_THAT(OutcomeOf(waiting), ElementsAre(EndsWith(kDCResponseTimeOut)));

    // Closing the listener breaks the pending connection, so the worker finishes with a failure. A
    // count of 1 means that only this test still holds the request and nothing more can come from
    // the worker.
    silent = networking::Socket();
    ASSERT_TRUE(WaitUntil([&] { return waiting->ReferenceCount() == 1; }));
    EXPECT_THAT(watcher_.Deliver(), ElementsAre()) << "the late failure is not a second outcome";
}

TEST_F(SecondTransport, FetchesNewerSheetsOnlyAndOnlyIntoTheDocuments) {
    const TestPackage package(ZipEntries{{kResourceVersionList, R"({"Version": 2, "lobby": {"textureVersion": 1},
        "hud": {"textureVersion": 5}, "lost": {"textureVersion": 1}, "world": {"textureVersion": 1}})"}});
    const JavaSide java;
    // Older than the packaged list, 1 against 2, so the documents count as left over from an
    // earlier package. Both files must be there before the controller is first asked for, since
    // the stale Assets folder is expected to be gone right after.
    WriteFile(java.Document(kResourceVersionList), R"({"Version": 1})");
    WriteFile(java.Document("Assets/stale.png"), "stale");
    auto& controller = GameAssetVersionController::sharedGameAssetVersionController();
    EXPECT_FALSE(std::filesystem::exists(java.Document("Assets")));

    // Offers version 2 of a sheet. That is newer than the packaged 1 of lobby, lost and world, but
    // older than the 5 of hud.
    const auto entry = [&](const char* sheet, const char* jsonName, const char* served) {
        const std::string url = server_->Url() + "/assets/" + served;
        return engine::Format(R"({"textureName": "%s.png", "texturePath": "%s.png", "textureVersion": 2,
                                  "jsonName": "%s", "jsonPath": "%s.json", "jsonVersion": 2})",
                              sheet, url.c_str(), jsonName, url.c_str());
    };
    const std::string lobby = entry("lobby", "lobby.json", "new");
    const std::string lost = entry("lost", "lost.json", "absent");
    const auto list = [](const std::string& entries) { return R"({"result": [)" + entries + "]}"; };

    EXPECT_FALSE(controller.CheckVersion("{"));
    // World would be due for an update, so it is turned down for a name that climbs out of the
    // documents; the 5 is not an object at all.
    EXPECT_FALSE(controller.CheckVersion(list(entry("world", "../escaped.json", "new") + ", 5")));
    ASSERT_TRUE(controller.CheckVersion(list(lost + "," + entry("hud", "hud.json", "new") + "," + lobby)));
    // Hud is skipped as older and lost fails to download, so lobby is the only sheet announced
    // before the closing notice.
    EXPECT_THAT(Hear(2), ElementsAre(EndsWith("=lobby.png"), EndsWith(kAllAssetDownloaded)));
    EXPECT_EQ(ReadFile(java.Document("lobby.png")), "new picture");
    EXPECT_EQ(ReadFile(java.Document("lobby.json")), "new frames");

    EXPECT_FALSE(controller.CheckVersion(list(lobby)));
    ASSERT_TRUE(controller.CheckVersion(list(lost))) << "a failed download is not recorded";
    // Waits for the closing notice, so that the retry is over before the files are touched again.
    Hear(1);

    // Each file contains its own name, which shows below that the frames came along although only
    // the texture was named.
    for (const char* name : {"hud.png", "hud.json"}) WriteFile(java.DataPath() / "downloads" / name, name);
    EXPECT_TRUE(controller.CheckAndSetNewAssetAvailable("hud.png"));
    EXPECT_EQ(ReadFile(java.Document("hud.json")), "hud.json");
}

}  // namespace
}  // namespace tessaly
