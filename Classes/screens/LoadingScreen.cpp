/*
 * Draws the loading screen and runs the sign-in behind it. The constructor takes the popup
 * delegator role, and LoadContent builds the widgets before it starts the loading. Update then
 * moves the bar towards limit_, which the steps raise, and runs what is due. At 100 percent the
 * lobby opens, while a lost connection or maintenance leads through PopUpCallback to Restart and a
 * new screen.
 */
#include "screens/LoadingScreen.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Fonts/TSYTTFLabel.h"
#include "platform/Settings.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/prompts/ConnectionLostPopUp.h"
#include "screens/LobbyScreen.h"
#include "screens/ScreenActions.h"
#include "screens/widgets/Bars.h"

namespace vodezeri {

using namespace tessaly;

namespace {

constexpr int kMaxAppRunCount = 10;
// At 0.4 a frame the bar needs at least 250 frames to fill, however fast the replies come.
constexpr float kProgressPerFrame = 0.4f;
// A full bar is 100 * 1.06 = 106 units long.
constexpr float kBarUnitsPerPercent = 1.06f;

// GameUtil gets the count from before this run: a stored 3 is passed on as 3 and saved as 4. At 10
// the stored count stops growing.
void CountAppRun() {
    const int runs = store::kAppRunCount.Get();
    GameUtil::GetInstance().appRunCount = runs;
    if (runs < kMaxAppRunCount) store::kAppRunCount.Set(runs + 1);
}

}  // namespace

LoadingScreen::LoadingScreen() {
    GameUtil::GetInstance().screenStage = ScreenStage::Loading;
    RemoveConnectionLostPopUp();
    PopUpManager::GetInstance().setDelegator(this);
    UseSheet("popups");
    UseSheet("loading");
}

void LoadingScreen::LoadContent() {
    // Again, because a pick game that has just been unloaded hands the role back to its machine.
    PopUpManager::GetInstance().setDelegator(this);
    CountAppRun();
    ApplySoundOption();

    background_ = TSYBasicObject("loading/bg", kLayoutCentre);
    bar_ = TSYBasicObject("loading/bar", kLayoutCentre);
    if (!EngineUtils::GetInstance().getIsHDDisplay()) bar_.MoveY(-1);
    supportArea_ = PushButton(ButtonLook{"popups/ButtonNormal"}.Silent(), kLayoutCentre + engine::Point{140, -148});
    UpdateProgressBar();
    textFont_ = TSYFontManager("blue_toonish_18", 1);
    numberFont_ = TSYFontManager("geometric_12");
    versionName_ = MiscAdapter::GetInstance().GetGameVersionName();
    MiscAdapter::GetInstance().KeepScreenOn(true);
    LoadSupportLabels();

    RevealScreen();
    // Comes last, when the bar, fonts and labels used by Update and Draw are in place.
    StartLoading();
}

void LoadingScreen::LoadSupportLabels() {
    auto& link = supportLabels_.Add<TSYTTFLabel>("Aachen BT", 12, engine::HorizontalAlignment::Center);
    link.setText("Contact Support");
    link.SetDimensions({100, 25});
    link.SetColorWith(0.507f, 0.98f, 0.25f);
    // Set from the touch area's sprite, and the question from the link, so moving the area moves
    // both labels with it.
    link.SetPosition(supportArea_.Sprite().GetX() + 60, supportArea_.Sprite().GetY() + 10);

    auto& question = supportLabels_.Add<TSYTTFLabel>("Aachen BT", 12, engine::HorizontalAlignment::Left);
    question.setText("Having trouble?");
    question.SetDimensions({120, 25});
    // 90 units would let the question run into the link in this lettering; 96 leaves a space between them.
    question.SetPosition(link.GetX() - 96, link.GetY());
}

void LoadingScreen::UnloadContent() {
    // Replies that arrive later must not reach a screen that has been left.
    ForceRemoveAllObservers();
}

void LoadingScreen::Update(std::int64_t /*time*/) {
    // The bar waits at the limit until a step raises it: with the starting limit of 8 it stops
    // after about 20 frames. The lobby opens on a frame after the one that fills the bar, so the
    // full bar can be drawn first.
    if (progress_ < static_cast<float>(limit_)) {
        progress_ += kProgressPerFrame;
        UpdateProgressBar();
    } else if (progress_ >= 100) {
        OpenLobby();
    }
    // Runs whether or not the bar has caught up, so a slow bar does not hold back the sign-in.
    RunDueStep();
}

void LoadingScreen::UpdateProgressBar() {
    ShowBarStretch(bar_, 0, progress_ * kBarUnitsPerPercent);
}

void LoadingScreen::OpenLobby() {
    const UserData& user = UserData::GetInstance();
    if (GameUtil::GetInstance().IsFBLogin()) {
        QuorvelAnalyticsManager::TrackFBLogin(user.GetUserID(), user.getUniqueGameID(), user.GetTotalCoins());
    } else {
        QuorvelAnalyticsManager::TrackStartSession(user.GetLevel(), MiscAdapter::GetInstance().GetGameVersion());
    }
    // Undoes the request made in LoadContent.
    MiscAdapter::GetInstance().KeepScreenOn(false);
    ChangeScreen<LobbyScreen>();
}

void LoadingScreen::Draw() {
    background_.Draw();
    bar_.Draw();
    // The cast cuts the fraction off, so 99.6 still shows as 99%.
    numberFont_.DrawString(243, 31, std::to_string(static_cast<int>(progress_)) + "%");
    DrawStatusLine();
    textFont_.DrawString(10, 2, versionName_, TextAlignment::Left);
    // The same test guards the press in HandleTouchAtX, so the link cannot be pressed while its
    // labels are hidden.
    if (UserData::GetInstance().HasUserID()) supportLabels_.Draw();
}

void LoadingScreen::DrawStatusLine() {
    const GameUtil& run = GameUtil::GetInstance();
    // A first sign-in gets the neutral text even for a Facebook player; the account type is named
    // just when logging in again.
    if (!run.IsReLogin()) {
        textFont_.DrawString(200, 55, "Loading . . .", TextAlignment::Left);
    } else if (run.IsFBLogin()) {
        textFont_.DrawString(145, 55, "Logging in with Facebook . . .", TextAlignment::Left);
    } else {
        textFont_.DrawString(165, 55, "Logging in as Guest . . .", TextAlignment::Left);
    }
}

void LoadingScreen::HandleTouchAtX(int x, int y) {
    if (UserData::GetInstance().HasUserID()) supportArea_.Press(x, y);
}

void LoadingScreen::HandleTouchMoveAtX(int x, int y) {
    supportArea_.Move(x, y);
}

void LoadingScreen::HandleTouchEndAtX(int x, int y) {
    // The user id is tested on the press alone, so Release has to be true only after a press that
    // was accepted.
    if (supportArea_.Release(x, y)) MiscAdapter::GetInstance().ShowSupportWebView();
}

void LoadingScreen::HandleBackButton() {
    MiscAdapter::GetInstance().ShowQuitAlert();
}

void LoadingScreen::AddConnectionLostPopUp() {
    // Queued just when no other popup waits, so repeated failures do not pile up notices.
    if (PopUpManager::GetInstance().count() == 0) QueuePopUp<ConnectionLostPopUp>();
}

void LoadingScreen::RemoveConnectionLostPopUp() {
    // Looks at the front popup alone; a notice waiting behind another one stays in the queue.
    if (FrontPopUpId() == PopUpId::ConnectionLost) PopUpManager::GetInstance().removePopUp();
}

void LoadingScreen::PopUpCallback(int popUpId, int code) {
    const auto id = static_cast<PopUpId>(popUpId);
    const auto answer = static_cast<Answer>(code);
    // None asks for nothing, so it must not reach the cases below, where any other answer would
    // restart the sign-in or open a page.
    if (answer == Answer::None) return;
    switch (id) {
        case PopUpId::ForceUpdate: MiscAdapter::GetInstance().OpenURL(Settings::GetInstance().storePageUrl); break;
        case PopUpId::ConnectionLost:
        case PopUpId::MaintenanceMode: Restart(); break;
        case PopUpId::ShutDown: OpenOtherGamePage(answer); break;
        // The id is compared with the front popup, so that one already removed does not take the
        // next one with it.
        default:
            // Left in the queue by the last player's game, whose rewards are not this player's.
            if (FrontPopUpId() == id) PopUpManager::GetInstance().removePopUp();
    }
}

// Drops the connections and observers of the old attempt before asking for a new screen, whose
// constructor moves the stage from Splash to Loading again.
void LoadingScreen::Restart() {
    GameData::GetInstance().PurgeGameDataDataConnections();
    UserData::GetInstance().PurgeUserDataConnections();
    GameUtil::GetInstance().screenStage = ScreenStage::Splash;
    ForceRemoveAllObservers();
    ChangeScreen<LoadingScreen>();
}

}  // namespace vodezeri
