#pragma once

#include "DataManagers/Coins.h"
#include "popups/PopUp.h"

namespace vodezeri {

enum class INCENTIVE_TYPE { Share = 0, TryingTheGame = 1 };

// Thanks the player with coins, which it adds itself when they are collected.
class IncentivesPopUp : public PopUp {
public:
    IncentivesPopUp(INCENTIVE_TYPE type, Coins coins);

    void LoadContent() override;
    // What its button does before it closes the popup.
    void Collect() const;

private:
    tessaly::SheetLease sheet_{"coinsPop"};
    INCENTIVE_TYPE type_;
    Coins coins_;
};

}  // namespace vodezeri
