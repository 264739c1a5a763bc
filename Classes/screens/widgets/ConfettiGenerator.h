#pragma once

#include "screens/widgets/Rain.h"

namespace vodezeri {

enum class ConfettiMode { ConfettiOnly = 0, CoinsOnly = 1, Both = 2 };

// A rain that moves as it is drawn, and whose coins and confetti can fall without each other.
class ConfettiGenerator : public engine::Object {
public:
    ConfettiGenerator();

    // Once a frame, from the owner's Draw.
    void Generate(ConfettiMode mode);

    void ResetCoinAtIndex(std::size_t index) { rain_.PlaceCoin(index); }
    void ResetConfettiAtIndex(std::size_t index) { rain_.PlaceConfetti(index); }

private:
    Rain rain_;
};

}  // namespace vodezeri
