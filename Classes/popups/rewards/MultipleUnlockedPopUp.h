#pragma once

#include <string>

#include "DataManagers/Coins.h"
#include "popups/PopUp.h"

namespace vodezeri {

// Announces a level-up that unlocks a machine, a bet amount or both.
class MultipleUnlockedPopUp : public PopUp {
public:
    MultipleUnlockedPopUp(bool machine, bool bet);

    void LoadContent() override;

private:
    void Share() const;

    bool machine_;
    bool bet_;
    std::string machineName_;
    Coins betAmount_ = 0;
};

}  // namespace vodezeri
