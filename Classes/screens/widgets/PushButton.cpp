/*
 * Turns a run of touch positions into a click. Press arms the button and swaps in its pressed
 * frame, Move disarms it once the finger leaves, and Release reports a click only if it was still
 * armed and ended inside. They share pressed_, which Reset clears.
 */
#include "screens/widgets/PushButton.h"

#include "engine/audio/AudioEngine.h"

namespace vodezeri {

PushButton::PushButton(const ButtonLook& look) {
    SetLook(look);
}

PushButton::PushButton(const ButtonLook& look, engine::Point centre) : PushButton(look) {
    sprite_.SetCenter(centre);
}

void PushButton::SetLook(const ButtonLook& look) {
    normalFrame_ = look.normal;
    pressedFrame_ = look.pressed;
    sound_ = look.sound;
    pressed_ = false;
    sprite_.LoadFrameWithName(normalFrame_);
}

bool PushButton::Press(int x, int y) {
    if (!Contains(x, y)) return false;
    pressed_ = true;
    if (!pressedFrame_.empty()) sprite_.LoadFrameWithName(pressedFrame_);
    if (!sound_.empty()) engine::AudioEngine::GetInstance().PlayEffect(sound_);
    return true;
}

bool PushButton::Move(int x, int y) {
    if (!Contains(x, y)) Reset();
    return pressed_;
}

bool PushButton::Release(int x, int y) {
    // Read before Reset clears it. Reset also runs for a release outside, so no touch leaves the
    // button pressed.
    const bool wasPressed = pressed_;
    Reset();
    return wasPressed && Contains(x, y);
}

void PushButton::Reset() {
    if (pressed_) ShowNormalFrame();
    pressed_ = false;
}

void PushButton::ShowNormalFrame() {
    if (!pressedFrame_.empty()) sprite_.LoadFrameWithName(normalFrame_);
}

bool PushButton::Contains(int x, int y) const {
    // A button without a look has no frame name and is never hit.
    return !normalFrame_.empty() && sprite_.ContainsPoint(static_cast<float>(x), static_cast<float>(y));
}

void PushButton::WidenTouchArea(float margin) {
    sprite_.SetTouchExtraOffsetX(margin);
    sprite_.SetTouchExtraOffsetY(margin);
}

}  // namespace vodezeri
