#pragma once

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"
#include "screens/overlays/OverlayScreen.h"

namespace vodezeri {

// A notice that free coins can be earned with special offers. Both of its buttons only close it.
class EarnFreeCoinsScreen : public OverlayScreen {
public:
    EarnFreeCoinsScreen();

    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { ExitScreen(); }

private:
    void DrawOverlay() override;

    tessaly::SheetLease sheet_{"coinsPop"};
    tessaly::TSYFontManager font_{"blue_toonish_18"};
    tessaly::TSYBasicObject background_{"coinsPop/bg", tessaly::kLayoutCentre};
    PushButton start_{{"coinsPop/button", "coinsPop/buttonTouch"}};
    PushButton close_;
    tessaly::TSYBasicObject coin_;
    tessaly::TSYBasicObject question_;
};

}  // namespace vodezeri
