/*
 * Steps and draws a Rain in one call, so a kind that the mode leaves out is neither moved nor
 * drawn. With both, the coins are drawn over the confetti.
 */
#include "screens/widgets/ConfettiGenerator.h"

#include <algorithm>

namespace vodezeri {
namespace {

constexpr RainStyle kStyle{.area = RainStyle::Area::Window,
                           .coins = 25,
                           .confetti = 50,
                           .coinFall = 3,
                           .confettiFall = 4,
                           .smallCoinsTurnSlower = false};

// Goes backwards, so that piece 0 is drawn last and covers the others where they overlap.
void DrawLastFirst(std::span<Rain::Piece> pieces) {
    std::for_each(pieces.rbegin(), pieces.rend(), [](Rain::Piece& piece) { piece.sprite.Draw(); });
}

}  // namespace

ConfettiGenerator::ConfettiGenerator() : rain_(kStyle) {}

void ConfettiGenerator::Generate(ConfettiMode mode) {
    if (mode != ConfettiMode::CoinsOnly) {
        rain_.StepConfetti();
        DrawLastFirst(rain_.Confetti());
    }
    if (mode != ConfettiMode::ConfettiOnly) {
        rain_.StepCoins();
        DrawLastFirst(rain_.Coins());
    }
}

}  // namespace vodezeri
