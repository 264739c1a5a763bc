#pragma once

#include "tests/player/Player.h"

namespace support {

// At the machine: opens the pay table by its button.
void OpenPayTable(Player& player);
// Drags the pay table a page to the right (1) or to the left (-1) and waits until it has settled.
void TurnPayTablePage(Player& player, int direction);
// By the pay table's back button, to the machine.
void ClosePayTable(Player& player);

}  // namespace support
