/*
 * Shows a centred lobby picture and hands each update, draw and touch on to the shared HUD. The
 * picture itself answers no touch.
 */
#include "screens/unused/DailyPlunderScreen.h"

#include "screens/hud/HUD.h"

namespace slots {

using vodezeri::HUD;

std::vector<std::string> DailyPlunderScreen::GetTextureNames() {
    // LoadContent takes up the sheet named here, so the two names must change together.
    return PrepareSheets({"lobby"});
}

void DailyPlunderScreen::LoadContent() {
    UseSheet("lobby");
    background_ = tessaly::TSYBasicObject("lobby/lobby_bg", tessaly::kLayoutCentre);
    // Comes last, so that the picture exists before the screen is revealed.
    RevealScreen();
}

void DailyPlunderScreen::UnloadContent() {
    StopBackgroundMusic();
}

void DailyPlunderScreen::Update(std::int64_t /*time*/) {
    HUD::GetInstance().Update();
}

void DailyPlunderScreen::Draw() {
    background_.Draw();
    HUD::GetInstance().Draw();
}

void DailyPlunderScreen::HandleTouchAtX(int x, int y) {
    HUD::GetInstance().HandleTouchAtX(x, y);
}

void DailyPlunderScreen::HandleTouchMoveAtX(int x, int y) {
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
}

void DailyPlunderScreen::HandleTouchEndAtX(int x, int y) {
    HUD::GetInstance().HandleTouchEndAtX(x, y);
}

}  // namespace slots
