/*
 * Builds the free-spin announcement; its one button answers BeginFreeSpins, and the constructor's
 * two values shape only the text.
 */
#include "popups/rewards/FreeSpinPopUp.h"

namespace vodezeri {

FreeSpinPopUp::FreeSpinPopUp(int spins, bool hidesCount)
    : PopUp(PopUpId::FreeSpin, Backdrop::Dimmed), spins_(spins), hidesCount_(hidesCount) {}

void FreeSpinPopUp::LoadContent() {
    UseSheet("popups");
    const auto centre = AddSprite("popups/frame").GetCenter();
    AddButton(kStandardButton, centre + Offset{0, -40}, "BEGIN", Answer::BeginFreeSpins);
    AddText("FREE SPINS!", centre + Offset{0, 20}, kHeadingFont);
    // A hidden count leaves the number out; otherwise 10 spins give "You won 10 free spins!".
    AddText("You won " + (hidesCount_ ? " free spins" : std::to_string(spins_) + " free spins!"),
            centre + Offset{0, -4});
    AddText("Good Luck!", centre + Offset{0, -22});
    AddPet("happy");
}

}  // namespace vodezeri
