/*
 * Draws and tests its own close button instead of using AddButton, so HandleEndAt has to work out
 * the answer.
 */
#include "popups/prompts/OutOfCoinsPopUp.h"

namespace vodezeri {

OutOfCoinsPopUp::OutOfCoinsPopUp() : PopUp(PopUpId::OutOfCoins, Backdrop::Dimmed) {}

void OutOfCoinsPopUp::LoadContent() {
    UseSheet("coinsPop");
    const auto centre = AddSprite("coinsPop/bg").GetCenter();
    close_ = PushButton({"coinsPop/closeBtn", "coinsPop/closeBtnGlow"}, centre + Offset{180, 125});
    close_.WidenTouchArea(kCloseButtonMargin);
    AddDrawing([this] { close_.Draw(); });
    // The two gaps in this text are filled by the sprites below, which must move with it.
    AddText("Uh-Oh   You  re out of coins!", centre + Offset{0, 80});
    AddSprite("coinsPop/coma", centre + Offset{-65, 84}, kPunctuationScale);
    AddSprite("coinsPop/apostrophe", centre + Offset{-21, 94}, kPunctuationScale);
}

void OutOfCoinsPopUp::UnloadContent() {
    PopUp::UnloadContent();
    close_ = {};
}

void OutOfCoinsPopUp::HandleTouchAt(int x, int y) {
    close_.Press(x, y);
}

int OutOfCoinsPopUp::HandleEndAt(int x, int y) {
    // Ends the press wherever the finger lifts; only the end point then decides the answer.
    close_.Reset();
    return static_cast<int>(close_.Contains(x, y) ? Answer::Close : Answer::None);
}

}  // namespace vodezeri
