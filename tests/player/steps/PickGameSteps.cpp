/*
 * Plays the pick game from its tutorial to the result popup. The game is looked up afresh on the
 * top screen at each use, and the waits poll its round and its readiness for picks.
 */
#include "tests/player/steps/PickGameSteps.h"

#include <stdexcept>

#include "popups/PopUp.h"
#include "tests/player/steps/LobbySteps.h"

namespace support {

using vodezeri::PopUpId;

namespace {

constexpr engine::Point kReady{240, 50};
constexpr engine::Point kContinue{175, 98};
constexpr engine::Point kShare{305, 98};

bool ResultIsUp() {
    return vodezeri::FrontPopUpId() == PopUpId::SwashbucklingResult;
}

int FirstPickWhere(bool holdsPayout) {
    vodezeri::PickGame& game = PickGame();
    for (int i = 0; i < vodezeri::kPicks; ++i) {
        // A win state of 0 means no payout, and comparing with the argument lets one loop serve
        // both searches.
        if ((game.PickAt(i).GetWinState() != 0) == holdsPayout) return i;
    }
    return -1;
}

}  // namespace

vodezeri::PickGame& PickGame() {
    auto* game = Player::TopScreen<vodezeri::PickGame>();
    if (!game) throw std::logic_error("no pick game is open");
    return *game;
}

void RunUntilPickGameTutorial(Player& player) {
    player.RunUntil("the pick game's tutorial", [] {
        return Player::TopScreen<vodezeri::PickGame>() && vodezeri::FrontPopUpId() == PopUpId::MiniGameTutorial;
    });
    // The popup takes touches from its second frame.
    player.Step();
}

void TapTutorialReady(Player& player) {
    player.Tap(kReady);
    player.RunUntil("the first pick", [] { return PickGame().TakesPicks(); });
}

void MakePick(Player& player, int pick) {
    // Read before the tap: readiness for picks could still hold from before it, and only a higher
    // round shows that this pick was played.
    const int round = PickGame().Round();
    player.Tap(PickGame().PickAt(pick).GetTouchCentre());
    player.RunUntil("the next pick or the result",
                    [round] { return ResultIsUp() || (PickGame().TakesPicks() && PickGame().Round() > round); });
    // Being in front is not enough for the result popup, so this goes on until it takes touches
    // too.
    if (ResultIsUp()) RunUntilPopUp(player, PopUpId::SwashbucklingResult);
}

int WinningPick() {
    return FirstPickWhere(true);
}

int EmptyPick() {
    return FirstPickWhere(false);
}

void TapResultContinue(Player& player) {
    player.Tap(kContinue);
}

void TapResultShare(Player& player) {
    player.Tap(kShare);
}

}  // namespace support
