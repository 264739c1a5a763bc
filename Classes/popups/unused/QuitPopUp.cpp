/*
 * Asks for a Yes or No and leaves acting on it to the delegator; each caption is added apart from
 * its button.
 */
#include "popups/unused/QuitPopUp.h"

namespace vodezeri {

QuitPopUp::QuitPopUp() : PopUp(PopUpId::Quit, Backdrop::Clear) {}

void QuitPopUp::LoadContent() {
    UseSheet("popups");
    const auto centre = AddSprite("popups/frame", kScreenCentre).GetCenter();
    AddButton(kStandardButton.Silent(), centre + Offset{-60, -5}, Answer::Yes);
    AddButton(kStandardButton.Silent(), centre + Offset{60, -5}, Answer::No);
    AddSprite("popups/dorv/sad");
    AddSprite("popups/zel/sad");
    AddParagraph("Are you sure you want to quit!", 27, centre + Offset{5, 25});
    // Both captions sit 2 units right of their buttons: -58 against -60, and 62 against 60.
    AddCaption("Yes", centre + Offset{-58, -5});
    AddCaption("No", centre + Offset{62, -5});
}

}  // namespace vodezeri
