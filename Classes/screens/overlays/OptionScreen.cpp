/*
 * Shows the player's settings and acts on them from copies that LoadContent takes of the login
 * state, the two stored switches and what the composer supports. LoadContent also builds the
 * buttons, so it has to run before drawing or touches. A press or move goes to each button that
 * Buttons() offers, while the end of a touch is tested button by button and runs the matching
 * action. The switches write their new value back to the store at once, so leaving the screen
 * saves nothing further.
 */
#include "screens/overlays/OptionScreen.h"

#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "platform/Settings.h"
#include "platform/bridges/MiscAdapter.h"
#include "screens/ScreenActions.h"
#include "screens/overlays/RateScreen.h"
#include "screens/stats/StatsScreen.h"

namespace vodezeri {
namespace {

using engine::Point;

constexpr float kUnsupportedAlpha = 0.6f;
constexpr char kCloseFrame[] = "statscreen/closeBtn";
constexpr char kCloseGlowFrame[] = "statscreen/closeBtnGlow";

// Where the rows stand; a Facebook player has no Facebook row, and the others spread out.
struct Rows {
    Point sound;
    Point text;
    Point mail;
    Point rate;
    // Each label is drawn 11 units below its button's centre: a guest's sound button is at 17 and
    // its label at 6. The notifications row is the same in both layouts, with its button at 58 and
    // its label at 47.
    std::array<float, 4> labels;  // the heights of notifications, sound, sending and rating
};
constexpr Rows kFacebookPlayerRows{{150, 3}, {90, -52}, {157, -52}, {157, -107}, {47, -8, -63, -118}};
// Four rows from 58 down to -107 stand 55 apart. Five over the same span stand 41 or 42 apart,
// which leaves -107 to the Facebook button.
constexpr Rows kGuestRows{{150, 17}, {90, -24}, {157, -24}, {157, -66}, {47, 6, -35, -77}};
constexpr Point kFacebookOffset{140, -107};
constexpr float kFacebookLabel = -118;

// The state shows only in the frame, so the look has to be set again after each flip.
ButtonLook Toggle(bool on) {
    return ButtonLook{on ? "statscreen/on" : "statscreen/off"}.Silent();
}

PushButton SilentButton(std::string_view frame, std::string_view glow, Point centre) {
    return PushButton(ButtonLook{frame, glow}.Silent(), centre);
}

}  // namespace

void OptionScreen::LoadContent() {
    background_ = tessaly::TSYBasicObject("statscreen/bg", tessaly::kLayoutCentre);
    const Point centre = background_.GetCenter();
    // Read once and kept, so that the buttons' places, the labels and the touch handling agree for
    // as long as the screen is open.
    loggedIn_ = GameUtil::GetInstance().IsFBLogin();
    const Rows& rows = loggedIn_ ? kFacebookPlayerRows : kGuestRows;
    notificationsOn_ = store::kNotificationEnabled.Get();
    soundOn_ = store::kSound.Get();
    textSupported_ = composer_.IsMessagingSupported();
    mailSupported_ = composer_.IsEmailingSupported();

    close_ = CloseButton(ButtonLook{kCloseFrame, kCloseGlowFrame}.Silent(), centre + Point{215, 125});
    stats_ = SilentButton("statscreen/stats", "statscreen/stats_glow", centre + Point{150, 104});
    notifications_ = PushButton(Toggle(notificationsOn_), centre + Point{150, 58});
    sound_ = PushButton(Toggle(soundOn_), centre + rows.sound);
    text_ = SilentButton("statscreen/text", "statscreen/text_glow", centre + rows.text);
    mail_ = SilentButton("statscreen/mail", "statscreen/mail_glow", centre + rows.mail);
    rate_ = SilentButton("statscreen/rate", "statscreen/rate_glow", centre + rows.rate);
    // Built for each player, but drawn and offered touches only when loggedIn_ is false.
    facebook_ = SilentButton("statscreen/logon", "statscreen/logon_glow", centre + kFacebookOffset);
    // An unsupported button is still drawn, faded, while Buttons() withholds it from touches.
    if (!textSupported_) text_.Sprite().SetAlpha(kUnsupportedAlpha);
    if (!mailSupported_) mail_.Sprite().SetAlpha(kUnsupportedAlpha);
}

// A button that is not on offer leaves a null in its slot, so callers must test each pointer
// before using it.
std::array<PushButton*, 8> OptionScreen::Buttons() {
    return {&close_,
            &notifications_,
            &sound_,
            textSupported_ ? &text_ : nullptr,
            mailSupported_ ? &mail_ : nullptr,
            &rate_,
            loggedIn_ ? nullptr : &facebook_,
            &stats_};
}

void OptionScreen::DrawOverlay() {
    background_.Draw();
    for (PushButton* button : {&close_, &notifications_, &sound_, &text_, &mail_}) button->Draw();
    if (!loggedIn_) facebook_.Draw();
    rate_.Draw();
    stats_.Draw();
    DrawLabels();
}

void OptionScreen::DrawLabels() {
    const Point centre = background_.GetCenter();
    titleFont_.DrawString(centre.x - 200, centre.y + 90, "options", tessaly::TextAlignment::Left);
    // Must be chosen by the same test as in LoadContent, or the labels would not line up with
    // their buttons.
    const Rows& rows = loggedIn_ ? kFacebookPlayerRows : kGuestRows;
    const auto label = [&](float y, std::string_view text) {
        labelFont_.DrawString(centre.x - 180, centre.y + y, text, tessaly::TextAlignment::Left);
    };
    label(rows.labels[0], "ALLOW NOTIFICATIONS");
    label(rows.labels[1], "SOUND");
    label(rows.labels[2], "SEND APP TO FRIEND");
    label(rows.labels[3], "RATE GAME");
    if (!loggedIn_) label(kFacebookLabel, "FACEBOOK");
}

// Several buttons may take one touch.
void OptionScreen::HandleTouchAtX(int x, int y) {
    for (PushButton* button : Buttons()) {
        if (button) button->Press(x, y);
    }
}

void OptionScreen::HandleTouchMoveAtX(int x, int y) {
    // Has to be read before the loop, because Move may end the press that the check below compares
    // against.
    const bool closePressed = close_.IsPressed();
    for (PushButton* button : Buttons()) {
        if (button) button->Move(x, y);
    }
    // The close button lets go, but keeps its glow until the touch ends.
    if (closePressed && !close_.IsPressed()) close_.Sprite().LoadFrameWithName(kCloseGlowFrame);
}

void OptionScreen::HandleTouchEndAtX(int x, int y) {
    const bool close = Clicked(close_, x, y);
    // Restored whether or not the button was clicked, since a touch that slid off has left the
    // glow frame loaded.
    close_.Sprite().LoadFrameWithName(kCloseFrame);
    // The handler goes on after this, so other buttons pressed by the same touch still get its
    // end.
    if (close) ExitScreen();
    if (Clicked(notifications_, x, y)) ToggleNotifications();
    if (Clicked(sound_, x, y)) ToggleSound();
    // Support is tested first, so the composer is not opened for a kind of message it has reported
    // as unsupported.
    if (textSupported_ && Clicked(text_, x, y)) composer_.ShowMessageUI();
    if (mailSupported_ && Clicked(mail_, x, y)) composer_.ShowEmailUI(tessaly::Settings::GetInstance().storePageUrl);
    if (Clicked(rate_, x, y)) OpenRating();
    if (!loggedIn_ && Clicked(facebook_, x, y)) {
        facebook_.SetLook(ButtonLook{"statscreen/logoff"}.Silent());
        SignInWithFacebook();
    }
    if (Clicked(stats_, x, y)) OpenStatistics();
}

void OptionScreen::HandleBackButton() {
    // The back button passes through none of the push buttons, so the click is played here.
    PlayClick();
    ExitScreen();
}

void OptionScreen::ToggleNotifications() {
    notificationsOn_ = !notificationsOn_;
    store::kNotificationEnabled.Set(notificationsOn_);
    notifications_.SetLook(Toggle(notificationsOn_));
    if (notificationsOn_) {
        GameUtil::GetInstance().ScheduleHourlyBonusReminder();
    } else {
        // Switching off calls for all local notifications to be cancelled, while switching on
        // schedules just the hourly bonus reminder here.
        tessaly::MiscAdapter::GetInstance().CancelAllLocalNotification();
    }
}

void OptionScreen::ToggleSound() {
    GameUtil::LogGUIEvents("sound_button");
    soundOn_ = !soundOn_;
    // ApplySoundOption is given no value, so the new setting is stored before it is called.
    store::kSound.Set(soundOn_);
    ApplySoundOption();
    sound_.SetLook(Toggle(soundOn_));
}

void OptionScreen::OpenRating() {
    PushOverlay<RateScreen>();
    ExitScreen();
}

void OptionScreen::OpenStatistics() {
    GameUtil::LogGUIEvents("profile_button");
    engine::MakeRef<StatsScreen>()->ShowStats(UserData::GetInstance().GetUserIndex());
    ExitScreen();
}

}  // namespace vodezeri
