#include "tests/player/steps/ScratchCardSteps.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "tests/player/steps/LobbySteps.h"

namespace support {

using engine::Point;
using State = ScratchCard::CardState;

namespace {

// The grand-prize panel, in layout units.
constexpr engine::Rect kJackpotPanel{56, 45, 150, 150};

}  // namespace

std::vector<int> ScratchDeal::TilesOf(int kind) const {
    std::vector<int> tiles;
    for (int t = 0; t < ScratchCard::kTiles; ++t) {
        if (kinds[t] == kind) tiles.push_back(t);
    }
    return tiles;
}

// Shuffled as the card's rules say: each kind on every fourth tile, then ten swaps of two random tiles.
ScratchDeal DealFor(std::int64_t seed) {
    engine::random::Seed48(seed);
    ScratchDeal deal;
    deal.jackpot = engine::random::Next48() % ScratchCard::kJackpotOdds == ScratchCard::kJackpotNumber;
    for (int t = 0; t < ScratchCard::kTiles; ++t) deal.kinds[t] = t % ScratchCard::kKinds;
    for (int swap = 0; swap < ScratchCard::kSwaps; ++swap) {
        const int a = engine::random::Next48() % ScratchCard::kTiles;
        const int b = engine::random::Next48() % ScratchCard::kTiles;
        std::swap(deal.kinds[a], deal.kinds[b]);
    }
    return deal;
}

std::int64_t FindJackpotSeed(std::int64_t from) {
    for (std::int64_t seed = from;; ++seed) {
        if (DealFor(seed).jackpot) return seed;
    }
}

Point CentreOfTile(int tile) {
    return {272.0f + 72.0f * static_cast<float>(tile % 3), 239.0f - 48.0f * static_cast<float>(tile / 3)};
}

// By the colour of the figure's stroke: black, blue, green and red sevens, in the order of their kinds.
int KindShown(const Player& player, const Picture& picture, int tile) {
    std::array<int, ScratchCard::kKinds> votes{};
    const Point centre = CentreOfTile(tile);
    for (float dx = -10; dx <= 10; dx += 0.5f) {
        for (float dy = 2; dy <= 14; dy += 0.5f) {
            const Pixel pixel = player.PixelAt(picture, centre + Point{dx, dy});
            const int r = pixel.red, g = pixel.green, b = pixel.blue;
            if (r < 120 && std::abs(r - g) < 16 && std::abs(g - b) < 24) ++votes[0];
            if (b > r + 80 && b > g + 20) ++votes[1];
            if (g > r + 60 && g > b + 60) ++votes[2];
            if (r > g + 100 && r > b + 100 && g < 120) ++votes[3];
        }
    }
    const auto most = std::max_element(votes.begin(), votes.end());
    return *most >= 20 ? static_cast<int>(most - votes.begin()) : -1;
}

ScratchCard& Card() {
    auto* card = Player::TopScreen<ScratchCard>();
    if (!card) throw std::logic_error("the scratch card is not the top screen");
    return *card;
}

ScratchCard& OpenScratchCard(Player& player, std::int64_t seed) {
    player.Press(PlaceOf("hud/scratch_button", tessaly::kLayoutCentre));
    engine::random::Seed48(seed);
    player.Release(PlaceOf("hud/scratch_button", tessaly::kLayoutCentre));
    return player.RunUntilScreen<ScratchCard>();
}

void ScratchTile(Player& player, int tile) {
    const Point centre = CentreOfTile(tile);
    player.Drag(centre - Point{26, 0}, centre + Point{26, 0});
}

void StrokeJackpotPanel(Player& player) {
    for (float y = kJackpotPanel.y + 20; y < kJackpotPanel.y + kJackpotPanel.height; y += 36) {
        player.Drag({kJackpotPanel.x - 20, y}, {kJackpotPanel.x + kJackpotPanel.width + 4, y});
    }
}

// Four strokes clear most of the panel, and end within the second that the card waits before its result, so that no
// release dismisses the result unseen.
void ScratchJackpotPanel(Player& player) {
    StrokeJackpotPanel(player);
    player.RunUntil("the scratch card's result", [] { return Card().GetState() == State::ShowingResult; });
}

}  // namespace support
