/*
 * Fixes the drawing order for all overlays and gives them a shared way to close.
 */
#include "screens/overlays/OverlayScreen.h"

#include "DataManagers/Notifications.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "popups/PopUpStyle.h"

namespace vodezeri {

void OverlayScreen::Draw() {
    // The dimming has to come first, or it would darken the overlay's own art as well.
    tessaly::GLUtils::DrawDimmingLayer();
    DrawOverlay();
}

void OverlayScreen::Close() {
    ExitScreen();
    tessaly::TSYNotificationCenter::sharedNotificationCenter().postNotification(notification::kScreenClosed);
}

PushButton OverlayScreen::CloseButton(const ButtonLook& look, engine::Point centre) {
    PushButton button(look, centre);
    button.WidenTouchArea(kCloseButtonMargin);
    return button;
}

}  // namespace vodezeri
