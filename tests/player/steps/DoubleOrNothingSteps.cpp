/*
 * Plays the card game by touching its buttons, and decides the suit of a card by seeding the
 * engine's generator just before it is drawn. StakeBigWin leads in from the win popup, GuessCard
 * plays one card, and CashOut and CloseCardGame lead back to the machine. A step that finds the
 * game in an unexpected state throws std::logic_error.
 */
#include "tests/player/steps/DoubleOrNothingSteps.h"

#include <array>
#include <stdexcept>

#include "engine/core/Random.h"
#include "screens/GamePlayScreen.h"
#include "tests/player/steps/LobbySteps.h"

namespace support {

using vodezeri::CardType;
using vodezeri::DoNGuess;
using vodezeri::DoNResult;
using vodezeri::DoubleOrNothingScreen;

namespace {

constexpr engine::Point kDoubleIt{320, 60};

DoubleOrNothingScreen& CardGame() {
    auto* screen = Player::TopScreen<DoubleOrNothingScreen>();
    if (!screen) throw std::logic_error("the card game is not the top screen");
    return *screen;
}

void LeaveCardGame(Player& player, engine::Point button) {
    player.Tap(button);
    player.RunUntilScreen<vodezeri::GamePlayScreen>();
}

}  // namespace

engine::Point PlaceOfGuess(DoNGuess guess) {
    // Indexed by the number of the guess, so the order here must stay that of DoNGuess.
    static constexpr std::array kFrames{"doubleOrNothing/zelCard",     "doubleOrNothing/dorvCard",
                                        "doubleOrNothing/clubsButton", "doubleOrNothing/SpadeButton",
                                        "doubleOrNothing/heartButton", "doubleOrNothing/diamondButton"};
    return PlaceOf(kFrames[static_cast<int>(guess)]);
}

engine::Point PlaceOfCashOut() {
    return PlaceOf("doubleOrNothing/cashOut");
}

engine::Point PlaceOfCardGameClose() {
    return PlaceOf("doubleOrNothing/close");
}

DoubleOrNothingScreen& StakeBigWin(Player& player) {
    RunUntilPopUp(player, vodezeri::PopUpId::WinAnimation);
    player.Tap(kDoubleIt);
    return player.RunUntilScreen<DoubleOrNothingScreen>();
}

// The suit is the first number drawn after the seed.
void DealNext(CardType suit) {
    // Tries the seeds 1, 2, 3 and so on until the first draw, modulo kCardTypeCount, is the suit.
    // The suit must be below that count, as nothing else ends the search.
    for (int seed = 1;; ++seed) {
        engine::random::Seed48(seed);
        if (engine::random::Next48() % vodezeri::kCardTypeCount != static_cast<int>(suit)) continue;
        // The trial used up the draw that matters, so the same seed is set again for the game to
        // draw it.
        engine::random::Seed48(seed);
        return;
    }
}

DoNResult GuessCard(Player& player, DoNGuess guess, CardType suit) {
    const DoubleOrNothingScreen& game = CardGame();
    const int draws = game.GetDraws();
    const engine::Point button = PlaceOfGuess(guess);
    player.Press(button);
    // Seeded between press and release because the press runs a frame of its own, and a number
    // drawn in that frame would shift the sequence. The card has to take the first number after
    // the seed.
    DealNext(suit);
    player.Release(button);
    // The count is compared without waiting, so the card must be drawn by the release or in the
    // frame that follows it. The verdict comes later and is waited for.
    if (game.GetDraws() != draws + 1) throw std::logic_error("the guess drew no card");
    player.RunUntil("the card judged", [&game] { return game.GetResult() != DoNResult::None; });
    if (game.GetCard().GetCardType() != suit) throw std::logic_error("another suit was dealt");
    return game.GetResult();
}

void CashOut(Player& player) {
    LeaveCardGame(player, PlaceOfCashOut());
}

void CloseCardGame(Player& player) {
    LeaveCardGame(player, PlaceOfCardGameClose());
}

}  // namespace support
