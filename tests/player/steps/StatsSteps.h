#pragma once

#include "tests/player/Player.h"

namespace support {

// From the lobby or a machine, by the HUD's star.
void OpenStatistics(Player& player);
void ShowAchievements(Player& player);
// Drags the achievements up by that many units (down for fewer than 0), and waits until they have settled.
void DragAchievements(Player& player, int distance);
// By the close button, to the screen below.
void CloseStatistics(Player& player);

}  // namespace support
