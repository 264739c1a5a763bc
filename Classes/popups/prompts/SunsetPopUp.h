#pragma once

#include "popups/prompts/OtherGamesPopUp.h"

namespace vodezeri {

// Says that the game is winding down, and lets the player go on.
class SunsetPopUp : public OtherGamesPopUp {
public:
    SunsetPopUp();

    void LoadContent() override;
};

}  // namespace vodezeri
