// The HUD's buttons, and where they lead.

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "bonusgames/scratch/MiniGame_ScratchGame.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/prompts/ConnectionLostPopUp.h"
#include "screens/LobbyScreen.h"
#include "screens/ScreenActions.h"
#include "screens/WorldSelectionScreen.h"
#include "screens/hud/HUD.h"
#include "screens/stats/StatsScreen.h"

namespace vodezeri {
namespace {

// The HUD's buttons click as they act, not as they are pressed.
bool Clicked(PushButton& button, int x, int y) {
    const bool clicked = button.Release(x, y);
    if (clicked) PlayClick();
    return clicked;
}

}  // namespace

void HUD::ChangeHomeButton(HOME_STATE state) {
    homeState_ = state;
    // Goes through SetHomeButtonStatus after the state is stored, so that the new look fits both
    // the state and the enabled flag.
    SetHomeButtonStatus(state != HOME_STATE::Lobby);
}

void HUD::SetHomeButtonStatus(bool enabled) {
    homeEnabled_ = enabled;
    ShowHomeButton();
}

void HUD::ShowHomeButton() {
    // The lobby's look ignores homeEnabled_, so enabling the button there changes nothing on
    // screen.
    if (homeState_ == HOME_STATE::Lobby) return home_.SetLook(ButtonLook{"hud/mock_home_button"}.Silent());
    const std::string frame = "hud/" + GameUtil::GetInstance().GetPetID() + "_home_button";
    // For a pet ID of "cat" the frame is "hud/cat_home_button", or "hud/cat_home_button_disable"
    // when disabled. The glow's name is the same in both cases.
    home_.SetLook(ButtonLook{homeEnabled_ ? frame : frame + "_disable", frame + "_glow"}.Silent());
}

// The lobby matches neither state, so nothing happens there even while homeEnabled_ is true, as it
// is after Reset.
void HUD::HandleBackButton() const {
    if (!homeEnabled_) return;
    if (homeState_ == HOME_STATE::WorldSelection) ChangeScreen<LobbyScreen>();
    if (homeState_ == HOME_STATE::GamePlay) ChangeScreen<WorldSelectionScreen>();
}

void HUD::HandleTouchAtX(int x, int y) {
    if (spinning_ || freeSpinsActive_) return;
    for (PushButton* button : Buttons()) {
        const bool offered = (button != &home_ || homeEnabled_) && (button != &scratch_ || scratchAvailable_);
        // The first button to take the press ends the search, so where buttons overlap, the order
        // of Buttons() decides. One that is not on offer is passed over and leaves the touch to
        // those after it.
        if (offered && button->Press(x, y)) return;
    }
}

void HUD::HandleTouchMoveAtX(int x, int y) {
    for (PushButton* button : Buttons()) button->Move(x, y);
}

void HUD::HandleTouchEndAtX(int x, int y) {
    // Each button is asked in turn, because HandleTouchAtX keeps no record of which one took the
    // press.
    if (Clicked(settings_, x, y)) OpenOptions();
    if (Clicked(home_, x, y)) HandleBackButton();
    if (Clicked(leadBackground_, x, y)) OpenWeeklyTally();
    if (Clicked(levelBackground_, x, y) || Clicked(star_, x, y)) OpenStatistics();
    if (Clicked(scratch_, x, y)) OpenScratchCard();
}

void HUD::OpenOptions() {}

void HUD::OpenWeeklyTally() {
    if (!tessaly::MiscAdapter::GetInstance().IsConnectedToNetwork()) {
        QueuePopUp<ConnectionLostPopUp>();
        return;
    }
}

void HUD::OpenStatistics() {
    engine::MakeRef<StatsScreen>()->ShowStats(UserData::GetInstance().GetUserIndex());
}

void HUD::OpenScratchCard() const {
    // Hands over the offer as it stood at the last check, which Draw repeats.
    tessaly::TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<MiniGame_ScratchGame>(scratchAvailable_));
}

}  // namespace vodezeri
