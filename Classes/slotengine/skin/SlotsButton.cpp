/*
 * Turns touches into button states: a touch inside presses, leaving releases, and lifting inside
 * runs the action.
 */
#include "slotengine/skin/SlotsButton.h"

#include "engine/audio/AudioEngine.h"

namespace quorvel {

void SlotsButton::setCurrentState(State state) {
    currentState_ = state;
    // The state's number is the frame index (Disabled 0, Normal 1, Pressed 2), so the enum's order
    // must match the sprite's frames.
    SetFrame(static_cast<int>(state));
}

void SlotsButton::HandleTouchAtX(int x, int y) {
    if (currentState_ != State::Disabled && ContainsPoint(x, y)) setCurrentState(State::Pressed);
}

void SlotsButton::HandleTouchMoveAtX(int x, int y) {
    if (currentState_ == State::Pressed && !ContainsPoint(x, y)) setCurrentState(State::Normal);
}

void SlotsButton::HandleTouchEndAtX(int x, int y) {
    if (currentState_ != State::Pressed) return;
    if (ContainsPoint(x, y)) ProcessButton();
    // Checked again because the action may have disabled the button.
    if (currentState_ != State::Disabled) setCurrentState(State::Normal);
}

void PWFSlotsButton::HandleTouchAtX(int x, int y) {
    SlotsButton::HandleTouchAtX(x, y);
    if (getCurrentState() == State::Pressed) engine::AudioEngine::GetInstance().PlayEffect("Click.wav");
}

}  // namespace quorvel
