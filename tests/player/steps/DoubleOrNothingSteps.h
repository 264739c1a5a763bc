#pragma once

#include "bonusgames/doubleornothing/DoubleOrNothingScreen.h"
#include "tests/player/Player.h"

namespace support {

// The card game's buttons, where its sheet places them.
engine::Point PlaceOfGuess(vodezeri::DoNGuess guess);
engine::Point PlaceOfCashOut();
engine::Point PlaceOfCardGameClose();

// From the big-win popup at the front: stakes the win and waits for the card table.
vodezeri::DoubleOrNothingScreen& StakeBigWin(Player& player);
// Seeds the game's generator so that the next card drawn is of this suit.
void DealNext(vodezeri::CardType suit);
// Guesses, on a card of the given suit, and waits until it has been turned and judged.
vodezeri::DoNResult GuessCard(Player& player, vodezeri::DoNGuess guess, vodezeri::CardType suit);
// Cash out, or close, and back at the machine.
void CashOut(Player& player);
void CloseCardGame(Player& player);

}  // namespace support
