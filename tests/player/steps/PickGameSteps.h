#pragma once

#include <vector>

#include "bonusgames/PickGame.h"
#include "tests/player/Player.h"

namespace support {

// The pick game on top of the screens. Throws when there is none.
vodezeri::PickGame& PickGame();
// After a spin that triggered the bonus: until the game's tutorial takes touches.
void RunUntilPickGameTutorial(Player& player);
// READY on the tutorial, and until the first pick can be made.
void TapTutorialReady(Player& player);
// Taps the pick, and waits until the next pick can be made or the result popup takes touches.
void MakePick(Player& player, int pick);
// The first pick of the round that holds a payout, or that holds none; -1 when there is no such pick.
int WinningPick();
int EmptyPick();
// On the result popup, which credits the total and closes the game.
void TapResultContinue(Player& player);
void TapResultShare(Player& player);

}  // namespace support
