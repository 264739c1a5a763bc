#pragma once

#include "popups/prompts/OtherGamesPopUp.h"

namespace vodezeri {

// Says that the game has shut down. It cannot be closed.
class ShutDownPopUp : public OtherGamesPopUp {
public:
    ShutDownPopUp();
};

}  // namespace vodezeri
