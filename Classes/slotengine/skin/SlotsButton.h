#pragma once

#include <functional>
#include <utility>

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace quorvel {

// A button of the cabinet. The frames of its sprite's folder are its three states, in order.
class SlotsButton : public tessaly::TSYBasicObject {
public:
    enum class State { Disabled, Normal, Pressed };

    explicit SlotsButton(std::function<void()> action) : action_(std::move(action)) {}

    virtual State getCurrentState() const { return currentState_; }
    void setCurrentState(State state);

    virtual void HandleTouchAtX(int x, int y);
    virtual void HandleTouchMoveAtX(int x, int y);
    virtual void HandleTouchEndAtX(int x, int y);
    virtual void ProcessButton() { action_(); }

private:
    std::function<void()> action_;
    State currentState_ = State::Normal;
};

// One that clicks when it is pressed.
class PWFSlotsButton : public SlotsButton {
public:
    using SlotsButton::SlotsButton;

    void HandleTouchAtX(int x, int y) override;
};

}  // namespace quorvel
