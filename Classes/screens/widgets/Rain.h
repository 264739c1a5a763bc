#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"

namespace vodezeri {

// How much falls, how fast and over what area.
struct RainStyle {
    enum class Area {
        Layout,
        Window,  // as many layout units as the window has pixels, so only a part of the pieces is in view
    };

    Area area = Area::Layout;
    std::size_t coins = 20;
    std::size_t confetti = 25;
    float coinFall = 5;  // layout units a frame
    float confettiFall = 4;
    bool smallCoinsTurnSlower = true;
};

inline constexpr RainStyle kScratchCardRain{
    .area = RainStyle::Area::Window, .coins = 50, .confetti = 50, .coinFall = 7, .confettiFall = 6};

// Falling coins and confetti. The pieces start spread over the whole height, and come again from above once they are
// out of sight.
class Rain {
public:
    enum class Renew { No, Yes };

    // A coin or a scrap of confetti.
    struct Piece {
        tessaly::TSYBasicObject sprite;
        float spin = 0;  // degrees a frame
    };

    // No pieces.
    Rain() = default;
    explicit Rain(const RainStyle& style);

    // One frame. Each returns whether any piece was still falling.
    bool Step(Renew renew = Renew::Yes);
    bool StepCoins(Renew renew = Renew::Yes);
    bool StepConfetti(Renew renew = Renew::Yes);

    // Puts one piece back above the screen.
    void PlaceCoin(std::size_t index);
    void PlaceConfetti(std::size_t index);

    // The coins, then the confetti over them. For another order, draw the pieces.
    void Draw();
    static void Draw(std::span<Piece> pieces);
    std::span<Piece> Coins() { return coins_; }
    std::span<Piece> Confetti() { return confetti_; }

private:
    using Place = void (Rain::*)(std::size_t);

    void Scatter(std::vector<Piece>& pieces, Place place);
    bool Fall(std::vector<Piece>& pieces, float distance, Renew renew, Place place);
    void Drop(Piece& piece, float x) const;

    RainStyle style_;
    engine::Size area_;
    tessaly::SheetLease sheet_;
    std::vector<Piece> coins_;
    std::vector<Piece> confetti_;
};

}  // namespace vodezeri
