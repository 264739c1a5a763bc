#pragma once

#include <string>
#include <string_view>

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

inline constexpr std::string_view kClickSound = "Click.wav";

// What a button shows and plays. Without a pressed frame it keeps its picture; without a sound it is silent.
struct ButtonLook {
    std::string_view normal;
    std::string_view pressed = {};
    std::string_view sound = kClickSound;

    constexpr ButtonLook Silent() const { return {normal, pressed, {}}; }
};

// A sprite that a touch presses, that a finger sliding off lets go of for good, and that acts only when it is released
// inside. Its sheet must be loaded. The owner passes on the touches, in layout units:
//
//     close_ = PushButton({"options/close", "options/closeGlow"}, {420, 280});
//     if (close_.Release(x, y)) ExitScreen();
class PushButton {
public:
    PushButton() = default;
    // Where its frame places it, or centred on the point.
    explicit PushButton(const ButtonLook& look);
    PushButton(const ButtonLook& look, engine::Point centre);

    // Whether the touch began inside.
    bool Press(int x, int y);
    // Whether it is still pressed.
    bool Move(int x, int y);
    // Whether it was pressed and the touch ended inside.
    bool Release(int x, int y);
    // Lets go without acting.
    void Reset();
    // Shows the normal frame but stays pressed: for a button that a finger sliding off does not let go of.
    void ShowNormalFrame();

    bool IsPressed() const { return pressed_; }
    bool Contains(int x, int y) const;
    void WidenTouchArea(float margin);
    // For a switch: other frames in the same place.
    void SetLook(const ButtonLook& look);

    void Draw() { sprite_.Draw(); }
    tessaly::TSYBasicObject& Sprite() { return sprite_; }
    const tessaly::TSYBasicObject& Sprite() const { return sprite_; }

private:
    tessaly::TSYBasicObject sprite_;
    std::string normalFrame_;
    std::string pressedFrame_;
    std::string sound_;
    bool pressed_ = false;
};

}  // namespace vodezeri
