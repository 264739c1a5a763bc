#pragma once

#include "popups/PopUp.h"

namespace vodezeri {

// Asks whether to quit the game.
class QuitPopUp : public PopUp {
public:
    QuitPopUp();

    void LoadContent() override;
};

}  // namespace vodezeri
