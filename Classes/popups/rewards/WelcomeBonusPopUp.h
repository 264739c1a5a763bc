#pragma once

#include "DataManagers/Coins.h"
#include "popups/PopUp.h"

namespace vodezeri {

// Tells a new player about the coins that came with the new record.
class WelcomeBonusPopUp : public PopUp {
public:
    WelcomeBonusPopUp();

    void LoadContent() override;

private:
    tessaly::SheetLease sheet_{"coinsPop"};
    Coins amount_;
};

}  // namespace vodezeri
