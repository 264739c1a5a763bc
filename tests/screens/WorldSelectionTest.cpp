#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/downloads/SlotEngineAssetManager.h"
#include "screens/GamePlayScreen.h"
#include "screens/WorldSelectionScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/support/LogWatcher.h"

namespace vodezeri {
namespace {

using namespace support;

constexpr engine::Point kRightArrow{447, 160};
constexpr engine::Point kLeftArrow{34, 160};

float CameraX() {
    return tessaly::EngineUtils::GetInstance().getCameraX();
}

// The window's size sets the resolution factor; a page is 480 layout units whatever it is.
class WorldPages : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WorldPages, TurnByAWholePageOpenTheFourthMachineAndLeaveTheCameraAtRest) {
    Player player({.window = {GetParam().first, GetParam().second}});
    // A fourth machine for the zel team, on a page of its own.
    player.Content().EditCatalogue("dorv_slots_3", [](Json::Value& machine) { machine["petType"] = "zel"; });
    player.PrepareRecord({{"xp", 10'000}, {"level", 10}});
    EnterLobby(player);
    ChooseTeam(player, "zel");

    player.Tap(kLeftArrow);
    player.Step(30);
    EXPECT_EQ(CameraX(), 0) << "no page lies left of the first";
    player.Tap(kRightArrow);
    player.Tap(kRightArrow);  // while the camera slides
    player.Step(30);
    EXPECT_EQ(CameraX(), 480);
    player.Screenshot("worlds-second-page");
    player.Tap(kRightArrow);
    player.Step(30);
    EXPECT_EQ(CameraX(), 480) << "no page lies right of the last";

    OpenMachineAt(player, PlaceOfMachine("zel_slots_1"));
    EXPECT_EQ(GameUtil::GetInstance().GetMachineID(), "dorv_slots_3");
    EXPECT_EQ(CameraX(), 0);

    player.PressBack();
    player.RunUntilScreen<WorldSelectionScreen>();
    EXPECT_EQ(CameraX(), 480) << "the page left last";
}

// A second machine's download, started while the first opens, would show its popup on the first machine's screen,
// where nothing closes the download.
TEST(OpeningMachine, TakesNoTapOnAnotherIcon) {
    Player player;
    player.PrepareRecord({{"xp", 10'000}, {"level", 10}});
    EnterLobby(player);
    ChooseTeam(player, "zel");
    // Held until it is fully enlarged, so that it shrinks back for some frames.
    player.Press(PlaceOfMachine("zel_slots_1"));
    player.Step(10);
    player.Release(PlaceOfMachine("zel_slots_1"));
    player.Tap(PlaceOfMachine("zel_slots_2"));
    player.RunUntilScreen<GamePlayScreen>();
    EXPECT_EQ(GameUtil::GetInstance().GetMachineID(), "zel_slots_1");
    EXPECT_EQ(tessaly::PopUpManager::GetInstance().count(), 0);
    EXPECT_EQ(quorvel::SlotEngineAssetManager::getCurrentStatus(), quorvel::AssetStatus::Idle);
}

// A start cut short while they unpack must unpack them again.
TEST(PackagedMachines, AreNotedAsUnpackedOnlyOnceTheyAre) {
    Player player;
    const std::string note = "zipFilesCopiedToDocumentszel_slots_1";
    std::vector<bool> notedWhileUnpacking;
    const LogWatcher watcher([&](std::string_view line) {
        if (line.find("entries in the zip file") != std::string_view::npos) {
            notedWhileUnpacking.push_back(tessaly::MiscAdapter::GetInstance().GetBoolean(note, false));
        }
        return false;
    });
    EnterLobby(player);
    ChooseTeam(player, "zel");
    EXPECT_EQ(notedWhileUnpacking, std::vector<bool>(4, false)) << "one look at each of the four archives";
    EXPECT_TRUE(tessaly::MiscAdapter::GetInstance().GetBoolean(note, false));
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldPages, testing::Values(std::pair{1136, 640}, std::pair{480, 320}),
                         [](const auto& window) { return std::to_string(window.param.first); });

}  // namespace
}  // namespace vodezeri
