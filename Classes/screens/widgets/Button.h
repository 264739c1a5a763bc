#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "TSYEngine/Textures/Leases.h"
#include "TSYEngine/Utilities/Callback.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

enum class ButtonState {
    Normal = 0,
    Disabled = 1,  // neither drawn nor touchable
    Pressed = 2,
    Inert = 3,  // drawn, but not touchable
};

// A push button that loads its own sheet, can be switched off, and calls its target when it is released.
class Button : public engine::Object {
public:
    // An empty sound keeps the click. The action is a member function of the target, or a lambda.
    template <typename T, typename Action>
    void initButton(std::string_view normalFrame, std::string_view pressedFrame, const std::string& sheet,
                    std::string_view sound, T* target, Action action) {
        action_ = {target, std::move(action)};
        sheet_ = tessaly::SheetLease(sheet);
        face_.SetLook({normalFrame, pressedFrame, sound.empty() ? kClickSound : sound});
    }

    // The frame and the state are set apart: neither changes the other.
    void setButtonFrame(std::string_view frame) { face_.Sprite().LoadFrameWithName(frame); }
    void setButtonState(ButtonState state) { state_ = state; }
    ButtonState getButtonState() const { return state_; }
    tessaly::TSYBasicObject& Sprite() { return face_.Sprite(); }

    void drawButton();

    // Each returns whether it took the touch, or acted on it.
    bool buttonTouchAt(int x, int y);
    bool buttonTouchMoveAt(int x, int y);
    bool buttonTouchEndAt(int x, int y);
    // Lets go of a pressed button without acting.
    void Cancel();

private:
    ButtonState state_ = ButtonState::Normal;
    tessaly::SheetLease sheet_;
    PushButton face_;
    tessaly::Callback<> action_;
};

}  // namespace vodezeri
