#pragma once

#include "popups/PopUp.h"

namespace vodezeri {

// Asks for the latest version of the game. It cannot be closed.
class ForceUpdatePopUp : public PopUp {
public:
    ForceUpdatePopUp();

    void LoadContent() override;
};

}  // namespace vodezeri
