/*
 * Places a few sprites once at fixed offsets from the background's centre, then draws them back to
 * front with the text last, so that it lies over the art. A touch released on either button leaves
 * through ExitScreen directly, so the kScreenClosed that Close posts is not sent from here.
 */
#include "screens/overlays/EarnFreeCoinsScreen.h"

#include "DataManagers/StoreKeys.h"
#include "popups/PopUpStyle.h"

namespace vodezeri {
namespace {

using engine::Point;

tessaly::TSYBasicObject ScaledSprite(std::string_view frame, Point centre, float scale) {
    tessaly::TSYBasicObject sprite(frame);
    sprite.SetScalingFactor(scale);
    sprite.SetCenter(centre);
    return sprite;
}

}  // namespace

EarnFreeCoinsScreen::EarnFreeCoinsScreen() {
    // The count restarts as soon as the screen is built, whether or not it is ever drawn.
    store::kLobbySessionCount.Set(0);
    const Point centre = background_.GetCenter();
    close_ = CloseButton({"coinsPop/closeBtn", "coinsPop/closeBtnGlow"}, centre + Point{180, 125});
    coin_ = ScaledSprite("coinsPop/coma", centre + Point{62, 94}, kPunctuationScale);
    question_ = ScaledSprite("coinsPop/question", centre + Point{142, 57}, 0.5f);
}

void EarnFreeCoinsScreen::DrawOverlay() {
    background_.Draw();
    start_.Draw();
    close_.Draw();
    coin_.Draw();
    question_.Draw();
    const Point centre = background_.GetCenter();
    font_.DrawString(centre.x, centre.y + 90, "Did you know");
    font_.DrawString(centre.x, centre.y + 65, "you can earn FREE coins");
    font_.DrawString(centre.x, centre.y + 40, "by completing special offers");
    font_.DrawString(centre.x, centre.y - 104, "Start Earning");
}

void EarnFreeCoinsScreen::HandleTouchAtX(int x, int y) {
    // One touch goes to one button at most: close_ is tried only when start_ has not taken it.
    if (!start_.Press(x, y)) close_.Press(x, y);
}

void EarnFreeCoinsScreen::HandleTouchMoveAtX(int x, int y) {
    start_.Move(x, y);
    close_.Move(x, y);
}

void EarnFreeCoinsScreen::HandleTouchEndAtX(int x, int y) {
    // Both releases run before the test, since || would skip close_ once start_ had returned true.
    const bool start = start_.Release(x, y);
    const bool close = close_.Release(x, y);
    if (start || close) ExitScreen();
}

}  // namespace vodezeri
