/*
 * Moves through the popups, the lobby and the world selection to a machine, by tapping where the
 * buttons are painted. Positions come from the loaded sheets where a frame has its own place, and
 * otherwise from fixed offsets in layout units. EnterLobby launches the game and clears the
 * greetings; OpenMachine then goes by way of the team's worlds and, if need be, the download
 * popup. The waits run on Player's frames, so a step returns once the state that it names has been
 * reached.
 */
#include "tests/player/steps/LobbySteps.h"

#include <stdexcept>

#include "platform/downloads/SlotEngineAssetManager.h"
#include "popups/PopUp.h"
#include "screens/GamePlayScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WorldSelectionScreen.h"

namespace support {

using namespace vodezeri;
using engine::Point;
using tessaly::kLayoutCentre;

namespace {

// Works from the painted rectangle, start plus half the size. CentreOfBox below takes the centre
// of the sprite's box instead.
Point PaintedCentre(const tessaly::TSYBasicObject& sprite) {
    return {sprite.GetImageTouchStartX() + sprite.GetDrawRectWidth() / 2,
            sprite.GetImageTouchStartY() + sprite.GetDrawRectHeight() / 2};
}

Point CentreOfBox(std::string_view frame) {
    return tessaly::TSYBasicObject(frame).GetCenter();
}

Point PlaceOfCloseButton(PopUpId id) {
    // Offsets are from the middle of the popup's background or of the layout: with a layout of 480
    // by 320, the Sunset button is at 430, 280. A popup without a case throws, so a new one needs
    // its place added here before ClosePopUp can handle it.
    switch (id) {
        case PopUpId::WelcomeBonus:
        case PopUpId::LoginBonus: return PlaceOf("coinsPop/button");
        case PopUpId::Sunset: return kLayoutCentre + Point{190, 120};
        case PopUpId::FBLogin: return CentreOfBox("coinsPop/bg") + Point{180, 125};
        case PopUpId::ConnectionLost:
        case PopUpId::MaintenanceMode: return CentreOfBox("popups/frame") + Point{0, -40};
        case PopUpId::MultipleUnlocked: return CentreOfBox("popups/bigFrame") + Point{150, 85};
        case PopUpId::WorldUnlock: return PlaceOf("coinsAdded/close");
        case PopUpId::MachineDownloading: return PlaceOf("MachineDownloadingPopup/CloseBtn", kLayoutCentre);
        default: throw std::logic_error("no way to close popup " + std::to_string(static_cast<int>(id)));
    }
}

}  // namespace

Point PlaceOf(std::string_view frame) {
    return PaintedCentre(tessaly::TSYBasicObject(frame));
}

Point PlaceOf(std::string_view frame, Point centre) {
    return PaintedCentre(tessaly::TSYBasicObject(frame, centre));
}

void AwaitDownloadAndPlay(Player& player) {
    player.RunUntil("the download",
                    [] { return quorvel::SlotEngineAssetManager::getCurrentStatus() == quorvel::AssetStatus::Idle; });
    player.Step(2);  // one frame turns the title, the next shows the button
    player.Tap(PlaceOf("MachineDownloadingPopup/Play") + Point{38, 20});
}

void RunUntilPopUp(Player& player, PopUpId id) {
    player.RunUntil("popup " + std::to_string(static_cast<int>(id)),
                    [id] { return FrontPopUpId() == id && !Player::IsChangingScreen(); });
    player.Step();
}

void TapRetry(Player& player) {
    // The connection-lost and the maintenance popup share one case in PlaceOfCloseButton, so this
    // serves both.
    player.Tap(PlaceOfCloseButton(PopUpId::ConnectionLost));
}

void ClosePopUp(Player& player) {
    // The object is kept and not its id, so a following popup with the same id still counts as the
    // first one having closed.
    const engine::Ref<tessaly::IPopUp> popUp = tessaly::PopUpManager::GetInstance().GetFrontPopUp();
    player.Step();
    // Looked up once, before the taps: when the popup has gone, the front id may be None, for
    // which there is no place.
    const Point button = PlaceOfCloseButton(FrontPopUpId());
    // Some take no touch while they fade in.
    player.RunUntil("the popup to close", [&] {
        player.Tap(button);
        return popUp != tessaly::PopUpManager::GetInstance().GetFrontPopUp();
    });
}

void DismissGreetings(Player& player) {
    // The next item comes within a few frames of the last one's leaving.
    constexpr int kQuietFrames = 5;
    // Counts the checks in a row that found nothing in front. After three clear ones a new popup
    // sets it back to 0, and five more are needed.
    int quiet = 0;
    player.RunUntil("a clear lobby", [&] {
        // Both are read before anything is closed, so a pass that closes something never counts as
        // quiet. A popup goes first; back is pressed only on an overlay with no popup over it.
        const bool popUp = FrontPopUpId() != PopUpId::None;
        const bool overlay = !Player::TopScreen<LobbyScreen>();
        if (popUp) ClosePopUp(player);
        if (overlay && !popUp) player.PressBack();
        quiet = popUp || overlay ? 0 : quiet + 1;
        return quiet == kQuietFrames;
    });
}

void EnterLobby(Player& player) {
    player.Launch();
    player.RunUntilScreen<LobbyScreen>();
    DismissGreetings(player);
}

void ChooseTeam(Player& player, const std::string& pet) {
    player.Tap(PlaceOf("lobby/" + pet));
    player.RunUntilScreen<WorldSelectionScreen>();
}

Point PlaceOfMachine(const std::string& machineId) {
    // The icons stand 126 units apart and the last character of the id is the number:
    // "zel_slots_2" gives 112 + 126 * 1 = 238. It reads a single digit, from 1 upwards.
    return {112 + 126 * static_cast<float>(machineId.back() - '1'), 145};
}

void OpenMachine(Player& player, const std::string& machineId) {
    // The pet is the part before the first underscore, "zel" in "zel_slots_1". From the worlds
    // this is skipped, so the caller must already be in the right team's.
    if (Player::TopScreen<LobbyScreen>()) ChooseTeam(player, machineId.substr(0, machineId.find('_')));
    OpenMachineAt(player, PlaceOfMachine(machineId));
}

void OpenMachineAt(Player& player, Point icon) {
    player.Tap(icon);
    // Looked at right after the tap, with no wait: the popup has to be up by the end of the tap's
    // own frames.
    if (FrontPopUpId() == PopUpId::MachineDownloading) AwaitDownloadAndPlay(player);
    player.RunUntilScreen<GamePlayScreen>();
}

void TapHud(Player& player, const std::string& frame) {
    player.Tap(PlaceOf("hud/" + frame, kLayoutCentre));
}

void TapHome(Player& player) {
    TapHud(player, "zel_home_button");
}

}  // namespace support
