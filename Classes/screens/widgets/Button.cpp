/*
 * Gates a PushButton by a state: a press sets Pressed, and a release or a slide off the face goes
 * back to Normal through Cancel.
 */
#include "screens/widgets/Button.h"

namespace vodezeri {

void Button::drawButton() {
    if (state_ != ButtonState::Disabled) face_.Draw();
}

bool Button::buttonTouchAt(int x, int y) {
    if (state_ == ButtonState::Disabled || state_ == ButtonState::Inert || !face_.Press(x, y)) return false;
    state_ = ButtonState::Pressed;
    return true;
}

bool Button::buttonTouchMoveAt(int x, int y) {
    if (state_ != ButtonState::Pressed) return false;
    if (face_.Contains(x, y)) return true;
    Cancel();
    return false;
}

bool Button::buttonTouchEndAt(int x, int y) {
    if (state_ != ButtonState::Pressed) return false;
    // Comes before the action, so that a state the action sets, such as Disabled, is not
    // overwritten.
    Cancel();
    if (!face_.Contains(x, y)) return false;
    action_();
    return true;
}

void Button::Cancel() {
    if (state_ != ButtonState::Pressed) return;
    state_ = ButtonState::Normal;
    face_.Reset();
}

}  // namespace vodezeri
