/*
 * Builds a thank-you popup whose button pays the coins itself through Collect, so the button
 * carries no answer for the delegator to act on.
 */
#include "popups/rewards/IncentivesPopUp.h"

#include "DataManagers/UserData.h"

namespace vodezeri {

IncentivesPopUp::IncentivesPopUp(INCENTIVE_TYPE type, Coins coins)
    : PopUp(PopUpId::Incentives, Backdrop::Dimmed), type_(type), coins_(coins) {}

void IncentivesPopUp::LoadContent() {
    const auto centre = AddSprite("coinsPop/bg", kScreenCentre).GetCenter();
    // The button is painted well below the middle of its frame.
    const auto button = centre + Offset{0, 10};
    AddButton(kCoinsPopButton, button, Answer::None).Does([this] { Collect(); }).ClosesPopUp();
    AddText("Thank you for", centre + Offset{0, 110});
    AddText(type_ == INCENTIVE_TYPE::Share ? "spreading the word!" : "trying the game!", centre + Offset{0, 85});
    AddText("Here are " + std::to_string(coins_), centre + Offset{0, 60});
    AddText("coins to spend!", centre + Offset{0, 35});
    // Placed from the button, not the frame: 10 - 105 puts it 95 below the frame's centre.
    AddText("COLLECT", button + Offset{0, -105});
}

void IncentivesPopUp::Collect() {
    // The flag is set before the coins are added, so a second call returns here even if it comes
    // from whenCollected_.
    if (std::exchange(isCollected_, true)) return;
    UserData::GetInstance().AddCoins(coins_);
    if (whenCollected_) whenCollected_();
}

}  // namespace vodezeri
