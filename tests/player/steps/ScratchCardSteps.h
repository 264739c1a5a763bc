#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bonusgames/scratch/MiniGame_ScratchGame.h"
#include "tests/player/Player.h"

namespace support {

using ScratchCard = vodezeri::MiniGame_ScratchGame;

// What a card deals when the 48-bit generator has this seed as it loads: the jackpot, then the tiles' kinds (the
// pictures of the four sevens), each kind on three tiles.
struct ScratchDeal {
    bool jackpot = false;
    std::array<int, ScratchCard::kTiles> kinds{};

    // The tiles of a kind, in order.
    std::vector<int> TilesOf(int kind) const;
};
ScratchDeal DealFor(std::int64_t seed);
// The first seed from this one whose card hides the jackpot.
std::int64_t FindJackpotSeed(std::int64_t from);

engine::Point CentreOfTile(int tile);
// The kind of seven that a picture shows on a tile, or -1 where none shows.
int KindShown(const Player& player, const Picture& picture, int tile);

// Seeds the generator, and opens the card from the HUD's button.
ScratchCard& OpenScratchCard(Player& player, std::int64_t seed);
// A stroke across the middle of the tile.
void ScratchTile(Player& player, int tile);
// Strokes across the grand-prize panel until its result shows; or only the strokes, whatever they lead to.
void ScratchJackpotPanel(Player& player);
void StrokeJackpotPanel(Player& player);
// The card, which must be the top screen.
ScratchCard& Card();

}  // namespace support
