#pragma once

#include "DataManagers/Coins.h"
#include "popups/PopUp.h"

namespace vodezeri {

// Announces coins from an offer wall, and adds them when the device is online.
class TapJoyCoinsEarnPopUp : public PopUp {
public:
    explicit TapJoyCoinsEarnPopUp(Coins coins);

    void LoadContent() override;

private:
    void Collect() const;

    Coins coins_;
};

}  // namespace vodezeri
