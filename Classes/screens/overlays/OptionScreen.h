#pragma once

#include <array>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"
#include "platform/bridges/MessageUIAdapter.h"
#include "screens/overlays/OverlayScreen.h"

namespace vodezeri {

// The settings that the HUD's settings button opens: reminders and sound on or off, the game sent to a friend by text
// message or e-mail, the rating screen, Facebook sign-in for a guest, and the player's own statistics. Its buttons
// click as they act.
class OptionScreen : public OverlayScreen {
public:
    void LoadContent() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;

private:
    void DrawOverlay() override;
    void DrawLabels();
    // Those that take touches now, in the order in which they act.
    std::array<PushButton*, 8> Buttons();

    void ToggleNotifications();
    void ToggleSound();
    void OpenRating();
    void OpenStatistics();

    tessaly::SheetLease sheet_{"statscreen"};
    tessaly::TSYFontManager labelFont_{"blue_toonish_18"};
    tessaly::TSYFontManager titleFont_{"toonish_28", 0.5f};
    tessaly::MessageUIAdapter composer_;

    tessaly::TSYBasicObject background_;
    PushButton close_;
    PushButton notifications_;
    PushButton sound_;
    PushButton text_;
    PushButton mail_;
    PushButton rate_;
    PushButton facebook_;  // offered to guests only
    PushButton stats_;

    bool notificationsOn_ = true;
    bool soundOn_ = true;
    bool loggedIn_ = false;
    bool textSupported_ = false;
    bool mailSupported_ = false;
};

}  // namespace vodezeri
