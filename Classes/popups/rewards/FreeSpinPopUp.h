#pragma once

#include "popups/PopUp.h"

namespace vodezeri {

// Announces free spins, which start when it is answered.
class FreeSpinPopUp : public PopUp {
public:
    FreeSpinPopUp(int spins, bool hidesCount);

    void LoadContent() override;

private:
    int spins_;
    bool hidesCount_;
};

}  // namespace vodezeri
