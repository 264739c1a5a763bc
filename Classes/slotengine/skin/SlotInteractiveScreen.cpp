/*
 * Hands touches to every button in list order; each button decides for itself whether the point
 * concerns it.
 */
#include "slotengine/skin/SlotInteractiveScreen.h"

namespace quorvel {

void SlotInteractiveScreen::HandleTouchAtX(int x, int y) {
    for (const auto& button : interactiveObjects_) button->HandleTouchAtX(x, y);
}

void SlotInteractiveScreen::HandleTouchMoveAtX(int x, int y) {
    for (const auto& button : interactiveObjects_) button->HandleTouchMoveAtX(x, y);
}

void SlotInteractiveScreen::HandleTouchEndAtX(int x, int y) {
    // A button's action can run inside this loop, so it must not add or replace buttons of this
    // screen.
    for (const auto& button : interactiveObjects_) button->HandleTouchEndAtX(x, y);
}

void SlotInteractiveScreen::CancelPresses() {
    using State = SlotsButton::State;
    for (const auto& button : interactiveObjects_) {
        if (button->getCurrentState() == State::Pressed) button->setCurrentState(State::Normal);
    }
}

}  // namespace quorvel
