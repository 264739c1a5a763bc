/*
 * Lays out two buttons side by side and passes the choice on as LogIn or StayGuest; no sign-in
 * starts here.
 */
#include "popups/unused/LogInPopUp.h"

namespace slots {
namespace {

constexpr vodezeri::ButtonLook kButton{"loading/button", "loading/button_glow"};
constexpr vodezeri::FontStyle kFont{"aachenBt_12", 0.5f, {0.92f, 0.58f, 0.11f}};

}  // namespace

using vodezeri::Answer;
using vodezeri::Offset;

LogInPopUp::LogInPopUp() : PopUp(vodezeri::PopUpId::LogIn, Backdrop::Clear) {}

void LogInPopUp::LoadContent() {
    UseSheet("loading");
    const auto centre = AddSprite("loading/frame", vodezeri::kScreenCentre).GetCenter();
    AddButton(kButton, centre + Offset{-60, -20}, Answer::LogIn);
    AddSprite("loading/fbIcon", centre + Offset{-83, -20});
    // Centred 9 units right of its button, -51 against -60, to make room for the icon at -83.
    AddCaption("Log In", centre + Offset{-51, -20}, kFont);
    AddButton(kButton, centre + Offset{60, -20}, Answer::StayGuest);
    AddCaption("Guest", centre + Offset{60, -20}, kFont);
}

}  // namespace slots
