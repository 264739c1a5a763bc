#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"
#include "screens/overlays/OverlayScreen.h"

namespace vodezeri {

// Asks the player to rate the game. The rate button opens the game's store page and remembers that the player has
// rated, so that the lobby asks no more; the close button only closes.
class RateScreen : public OverlayScreen {
public:
    void LoadContent() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { Close(); }
    using OverlayScreen::Close;

private:
    void DrawOverlay() override;

    tessaly::SheetLease sheet_{"RateScreen"};
    tessaly::TSYBasicObject background_{"RateScreen/bg"};
    PushButton rate_{{"RateScreen/rate", "RateScreen/rate_glow"}};
    PushButton close_;
};

}  // namespace vodezeri
