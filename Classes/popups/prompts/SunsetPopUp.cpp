/*
 * Adds a close button to the layout of OtherGamesPopUp, whose LoadContent runs first and loads the
 * sheet.
 */
#include "popups/prompts/SunsetPopUp.h"

namespace vodezeri {

SunsetPopUp::SunsetPopUp() : OtherGamesPopUp(PopUpId::Sunset, "SunSetPoup_00") {}

void SunsetPopUp::LoadContent() {
    OtherGamesPopUp::LoadContent();
    AddNamedButton("Close", {190, 120}, Answer::CloseSunset).WidenTouchArea(kCloseButtonMargin);
}

}  // namespace vodezeri
