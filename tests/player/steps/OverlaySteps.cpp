/*
 * Takes the simulated player into overlays by waiting for conditions: popups that stand in the way
 * are closed one after another, and a tap on the HUD is followed by a wait until the expected
 * screen is on top.
 */
#include "tests/player/steps/OverlaySteps.h"

#include "popups/PopUp.h"
#include "screens/overlays/FTLScreen.h"
#include "screens/overlays/OptionScreen.h"
#include "tests/player/steps/LobbySteps.h"

namespace support {

using vodezeri::FTLScreen;
using vodezeri::PopUpId;

void GreetUntil(Player& player, const std::string& what, const std::function<bool()>& condition) {
    player.RunUntil(what, [&] {
        // The condition is tested first, so a popup that is itself awaited is not closed.
        if (condition()) return true;
        if (vodezeri::FrontPopUpId() != PopUpId::None) ClosePopUp(player);
        return false;
    });
}

void OpenOptions(Player& player) {
    TapHud(player, "settings_button");
    player.RunUntilScreen<vodezeri::OptionScreen>();
}

void RunUntilTallyCounted(Player& player) {
    player.RunUntil("the tally to count up", [] {
        const FTLScreen* tally = Player::TopScreen<FTLScreen>();
        return tally && tally->HasGotTournamentData() && !tally->IsShowingResultPage() && tally->IsCountedUp();
    });
}

}  // namespace support
