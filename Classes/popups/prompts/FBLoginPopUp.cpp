/*
 * Lays out the invitation around the centre of its background; one button answers LogIn, the other
 * StayGuest.
 */
#include "popups/prompts/FBLoginPopUp.h"

namespace vodezeri {

FBLoginPopUp::FBLoginPopUp() : PopUp(PopUpId::FBLogin, Backdrop::Dimmed) {}

void FBLoginPopUp::LoadContent() {
    UseSheet("coinsPop");
    const auto centre = AddSprite("coinsPop/bg").GetCenter();
    AddButton({"coinsPop/login", "coinsPop/loginTouch"}, Answer::LogIn);
    AddButton({"coinsPop/closeBtn", "coinsPop/closeBtnTouch"}, centre + Offset{180, 125}, Answer::StayGuest)
        .WidenTouchArea(kCloseButtonMargin);
    AddText("Login to facebook today!", centre + Offset{0, 90}, {"blue_toonish_28", 1});
    // The gap between 2 and 500 is filled by the coinsPop/coma sprite below, so a change to this
    // line's wording, font or position must move that sprite too.
    AddText("Get 2  500 free coins!", centre + Offset{0, 60});
    AddText("Access to more features!", centre + Offset{0, 35});
    AddSprite("coinsPop/coma", centre + Offset{-46, 64}, kPunctuationScale);
    AddSprite("coinsPop/bullet", centre + Offset{-99, 70}, kPunctuationScale);
    AddSprite("coinsPop/bullet", centre + Offset{-120, 46}, kPunctuationScale);
}

}  // namespace vodezeri
