#pragma once

#include <functional>
#include <utility>

#include "DataManagers/Coins.h"
#include "popups/PopUp.h"

namespace vodezeri {

enum class INCENTIVE_TYPE { Share = 0, TryingTheGame = 1 };

// Thanks the player with coins, which it adds itself when they are collected.
class IncentivesPopUp : public PopUp {
public:
    IncentivesPopUp(INCENTIVE_TYPE type, Coins coins);

    void LoadContent() override;
    // What its button does before it closes the popup. Only the first call adds the coins.
    void Collect();
    // Runs once, as the coins are added.
    void WhenCollected(std::function<void()> action) { whenCollected_ = std::move(action); }

private:
    tessaly::SheetLease sheet_{"coinsPop"};
    INCENTIVE_TYPE type_;
    Coins coins_;
    bool isCollected_ = false;
    std::function<void()> whenCollected_;
};

}  // namespace vodezeri
