/*
 * Announces the bonus game with one Continue button and starts a jingle as its content loads.
 */
#include "popups/unused/SwashbucklingPopUp.h"

#include "engine/audio/AudioEngine.h"
#include "popups/WinJingle.h"

namespace vodezeri {

SwashbucklingPopUp::SwashbucklingPopUp() : PopUp(PopUpId::Swashbuckling, Backdrop::Dimmed) {}

void SwashbucklingPopUp::LoadContent() {
    UseSheet("popups");
    const auto centre = AddSprite("popups/frame").GetCenter();
    AddButton(kStandardButton, centre + Offset{0, -40}, "CONTINUE", Answer::Continue);
    AddPet("yipee");
    AddText("BONUS GAME", centre, kHeadingFont);
    // Started as background music, and not stopped by this class itself when the popup is
    // answered.
    engine::AudioEngine::GetInstance().PlayBackgroundMusic(TeamWinJingle());
}

}  // namespace vodezeri
