/*
 * Draws a panel with two buttons over a dimmed screen and turns a tap on like_ into a call that
 * opens the Facebook page. Both buttons and the back button end in Close, so kLikeScreenClosed is
 * posted in all three cases.
 */
#include "screens/unused/LikeScreen.h"

#include "DataManagers/GameData.h"
#include "DataManagers/Notifications.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "platform/Settings.h"
#include "platform/bridges/MiscAdapter.h"

namespace vodezeri {

void LikeScreen::LoadContent() {
    UseSheet("like");
    background_ = tessaly::TSYBasicObject("like/bg", tessaly::kLayoutCentre);
    // The buttons are placed from the panel's centre, so they stay on it if the panel is moved.
    const engine::Point centre = background_.GetCenter();
    like_ = PushButton({"like/likeButton"}, centre + engine::Point{0, -56});
    close_ = PushButton({"like/closeButton"}, centre + engine::Point{146, 64});
    close_.WidenTouchArea(20);
}

void LikeScreen::Draw() {
    tessaly::GLUtils::DrawDimmingLayer();
    background_.Draw();
    like_.Draw();
    close_.Draw();
}

void LikeScreen::HandleTouchAtX(int x, int y) {
    if (!like_.Press(x, y)) close_.Press(x, y);
}

void LikeScreen::HandleTouchMoveAtX(int x, int y) {
    like_.Move(x, y);
    close_.Move(x, y);
}

void LikeScreen::HandleTouchEndAtX(int x, int y) {
    if (like_.Release(x, y)) {
        tessaly::MiscAdapter::GetInstance().OpenFacebookPage(tessaly::Settings::GetInstance().facebookPageId,
                                                             GameData::GetInstance().GetFacebookLink());
        Close();
    }
    if (close_.Release(x, y)) Close();
}

void LikeScreen::Close() {
    // The exit is asked for first, so observers of the notification are told after this screen has
    // begun to leave.
    ExitScreen();
    tessaly::TSYNotificationCenter::sharedNotificationCenter().postNotification(notification::kLikeScreenClosed);
}

}  // namespace vodezeri
