#pragma once

#include "popups/PopUp.h"

namespace vodezeri {

// Announces a bonus game.
class SwashbucklingPopUp : public PopUp {
public:
    SwashbucklingPopUp();

    void LoadContent() override;
};

}  // namespace vodezeri
