#pragma once

#include "TSYEngine/Screens/TSYLoadingScreen.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "popups/PopUpIds.h"
#include "screens/widgets/PushButton.h"

// What several screens do in the same way.
namespace vodezeri {

// A full change of screen, through the loading transition.
template <typename Screen>
void ChangeScreen() {
    tessaly::TSYLoadingScreen::GetInstance().LoadScreen(engine::MakeRef<Screen>());
}

// Pushes an overlay over the top screen.
template <typename Screen>
void PushOverlay() {
    tessaly::TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<Screen>());
}

// Starts the sign-in anew, as a Facebook player.
void SignInWithFacebook();

void PlayClick();
// Releases a silent button, and clicks if that makes it act: for buttons that click as they act, not as they are
// pressed.
bool Clicked(PushButton& button, int x, int y);
// Sets every volume to full or to silence, by the player's saved option.
void ApplySoundOption();

// Opens the page of the game that the player chose on the sunset or the shut-down notice, if any.
void OpenOtherGamePage(Answer answer);

// Answers the popups that belong to no one screen: the Facebook invitation, and the rewards and notices that the HUD
// raises anywhere or that a machine has left in the queue. Ignores all others.
void AnswerCommonPopUp(PopUpId id, Answer answer);

}  // namespace vodezeri
