#include <gtest/gtest.h>
#include <json/reader.h>

#include "platform/analytics/TSYInHouseAnalytics.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"

namespace vodezeri {
namespace {

using namespace support;

// The entries of the queue file: a JSON array of JSON string bodies.
std::vector<std::string> EntriesInFile(const std::string& file) {
    Json::Value stored;
    EXPECT_TRUE(Json::Reader().parse(file, stored)) << file;
    std::vector<std::string> entries;
    for (const Json::Value& text : stored) {
        Json::Value entry;
        EXPECT_TRUE(Json::Reader().parse('"' + text.asString() + '"', entry)) << text.asString();
        entries.push_back(entry.asString());
    }
    return entries;
}

// The process may end there without warning, so the background is the last moment to keep the queue.
TEST(Background, FindsTheAnalyticsQueueOnDiskWithTheEndOfTheSession) {
    Player player;
    RigMachine(player, "zel_slots_1", {kLosingGrid});
    EnterLobby(player);
    OpenMachine(player, "zel_slots_1");
    player.SetOnline(false);
    Spin(player, kLosingGrid);
    player.GoToBackground();

    const auto queued = tessaly::TSYInHouseAnalytics::GetInStance().getQueueData();
    ASSERT_FALSE(queued.empty());
    EXPECT_NE(queued.back().find(R"("action":"end_session")"), std::string::npos) << queued.back();
    EXPECT_EQ(EntriesInFile(ReadFile(player.Java().Document("TSYInHouseAnalyticsDataQueue.json"))), queued);
}

}  // namespace
}  // namespace vodezeri
