/*
 * Opens, pages and closes the pay table, and has each step wait for its effect before the next one
 * can begin.
 */
#include "tests/player/steps/PayTableSteps.h"

#include "screens/paytable/PayTableScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"

namespace support {

using vodezeri::PayTableScreen;

void OpenPayTable(Player& player) {
    TapMachineButton(player, "Pay Table Button");
    player.RunUntilScreen<PayTableScreen>();
}

void TurnPayTablePage(Player& player, int direction) {
    // Direction 1 drags from x 390 to x 90, a finger moving left; -1 swaps the two ends.
    player.Drag({240.0f + 150 * direction, 160}, {240.0f - 150 * direction, 160});
    player.RunUntil("the pay table to settle", [] { return !Player::TopScreen<PayTableScreen>()->IsSettling(); });
}

void ClosePayTable(Player& player) {
    player.Tap(PlaceOf("paytable/backbutton"));
    player.RunUntil("the pay table to close", [] { return !Player::TopScreen<PayTableScreen>(); });
}

}  // namespace support
