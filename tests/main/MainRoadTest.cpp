/*
 * Walks one launch from the splash through the lobby and a team's worlds to an open slot machine,
 * taking screenshots along the way; it asserts nothing itself, so only the waits and steps it
 * calls can fail.
 */
#include <gtest/gtest.h>

#include "screens/GamePlayScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "tests/player/steps/LobbySteps.h"

using namespace support;
using namespace vodezeri;

TEST(MainRoad, Look) {
    Player player;
    player.Launch();
    player.Screenshot("splash");
    player.RunUntilScreen<LoadingScreen>();
    player.Step(150);
    player.Screenshot("loading");
    player.RunUntilScreen<LobbyScreen>();
    player.Screenshot("lobby-welcome");
    DismissGreetings(player);
    player.Screenshot("lobby");
    player.Tap({426, 198});
    player.Step(15);
    player.Screenshot("lobby-collected");
    ChooseTeam(player, "zel");
    player.Screenshot("worlds-zel");
    OpenMachine(player, "zel_slots_1");
    player.Screenshot("machine");
}
