#pragma once

#include "TSYEngine/Screens/TSYGameScreen.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// Base of the screens that are pushed over another with AddScreen: the one below stays in sight behind a dimming
// layer, and the overlay draws its own art over it.
class OverlayScreen : public tessaly::TSYGameScreen {
public:
    void Draw() final;

protected:
    virtual void DrawOverlay() = 0;

    // Leaves, and tells the screen below, which may wait for it to go.
    void Close();
    // A small close button that takes touches a little beyond its picture.
    static PushButton CloseButton(const ButtonLook& look, engine::Point centre);
};

}  // namespace vodezeri
