/*
 * Shows the sign-in bonus with a coin rain and a darkening shade. Update steps the rain, while the
 * shade advances each time it is drawn.
 */
#include "popups/rewards/LoginBonusPopUp.h"

namespace vodezeri {
namespace {

constexpr FontStyle kFont{"blue_toonish_18", 0};
constexpr float kShadeAlpha = 0.4f;
// Added per draw, so the shade needs about eight draws to reach 0.4.
constexpr float kShadeStep = 0.05f;

}  // namespace

LoginBonusPopUp::LoginBonusPopUp() : PopUp(PopUpId::LoginBonus, Backdrop::Clear) {}

void LoginBonusPopUp::LoadContent() {
    rain_ = Rain({.area = RainStyle::Area::Window});
    AddFadingShade();
    AddDrawing([this] { rain_.Draw(); });
    const auto centre = AddSprite("coinsPop/bg").GetCenter();
    AddText("LOGIN SUCCESSFUL!", centre + Offset{0, 100}, kFont);
    AddText("Your coins are in sync!", centre + Offset{0, 55}, kFont);
    AddText("You have earned 2  500 free coins!", centre + Offset{0, 30}, kFont);
    AddButton(kCoinsPopButton, Answer::Play);
    AddText("p l a y", centre + Offset{0, -105}, kFont);
    // The double space in "2  500" above leaves room for this sprite, so the two must be moved
    // together.
    AddSprite("coinsPop/coma", centre + Offset{10, 33}, kPunctuationScale);
}

void LoginBonusPopUp::AddFadingShade() {
    // The drawing below keeps this reference, so the sprite must stay at its address while later
    // sprites are added.
    Sprite& shade = AddSprite(Sprite());
    shade.PlayAnimationWithName("common/winAnim/dark", 0);
    shade.SetScalingFactor(4);
    shade.SetAlpha(0);
    shade.SetCenter(kScreenCentre);
    AddDrawing([&shade] {
        if (shade.GetAlpha() < kShadeAlpha) shade.SetAlpha(shade.GetAlpha() + kShadeStep);
    });
}

void LoginBonusPopUp::UnloadContent() {
    PopUp::UnloadContent();
    rain_ = {};
}

void LoginBonusPopUp::Update() {
    rain_.Step();
}

}  // namespace vodezeri
