#pragma once

#include <string>
#include <string_view>

#include "popups/PopUpIds.h"
#include "tests/player/Player.h"

namespace support {

// The middle of what a frame of a loaded sheet paints: where its sheet places it, or with its box centred on the point.
engine::Point PlaceOf(std::string_view frame);
engine::Point PlaceOf(std::string_view frame, engine::Point centre);

// Until it is at the front and takes touches, with no transition running.
void RunUntilPopUp(Player& player, vodezeri::PopUpId id);
// RETRY, on the connection-lost or the maintenance popup.
void TapRetry(Player& player);
// Closes the front popup, one of the lobby's or world selection's, by the button that leads nowhere else.
void ClosePopUp(Player& player);

// In the lobby: closes the entry bonus and each notice and overlay that follows it.
void DismissGreetings(Player& player);
// Launches the game and goes through the sign-in to a lobby with nothing in front of it.
void EnterLobby(Player& player);
// From the lobby to the team's worlds; the pet is "zel" or "dorv".
void ChooseTeam(Player& player, const std::string& pet);
// The place of a machine, such as "zel_slots_2", on the first page of its team's worlds.
engine::Point PlaceOfMachine(const std::string& machineId);
// From the lobby or the team's worlds to the machine, which is downloaded if need be. It must be unlocked.
void OpenMachine(Player& player, const std::string& machineId);
// On the machine-downloading popup: until the download ends, then PLAY.
void AwaitDownloadAndPlay(Player& player);
// From the worlds to the machine whose icon is at this point of the screen, as OpenMachine does.
void OpenMachineAt(Player& player, engine::Point icon);
// A button of the HUD by its frame's name, such as "settings_button", "barbg" or "star".
void TapHud(Player& player, const std::string& frame);
void TapHome(Player& player);

}  // namespace support
