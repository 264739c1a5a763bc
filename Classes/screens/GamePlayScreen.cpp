/*
 * Runs one slot machine with the HUD over it, passing frames, drawing and touches to the machine
 * first and then to the HUD. The machine is chosen at construction and loaded in LoadContent. If
 * that fails, its folder is forgotten and the next Update goes back to the world selection.
 */
#include "screens/GamePlayScreen.h"

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "engine/core/Log.h"
#include "platform/downloads/SlotEngineAssetManager.h"
#include "screens/ScreenActions.h"
#include "screens/WorldSelectionScreen.h"
#include "screens/hud/HUD.h"
#include "slotengine/machine/PWFExpandingWildsMachine.h"

namespace vodezeri {

using namespace quorvel;

namespace {

engine::Ref<PWFGenericSlotMachine> MakeMachine(const std::string& id) {
    // Serves has to be asked first, because the generic machine takes whatever id is left.
    if (PWFExpandingWildsMachine::Serves(id)) return engine::MakeRef<PWFExpandingWildsMachine>(id);
    return engine::MakeRef<PWFGenericSlotMachine>(id);
}

}  // namespace

// The id is read once, so changing it in GameUtil later does not affect this screen.
GamePlayScreen::GamePlayScreen() : machine_(MakeMachine(GameUtil::GetInstance().GetMachineID())) {}

std::vector<std::string> GamePlayScreen::GetTextureNames() {
    return PrepareSheets({"common"});
}

void GamePlayScreen::LoadContent() {
    HUD::GetInstance().ChangeHomeButton(HOME_STATE::GamePlay);
    HUD::GetInstance().SetHomeButtonStatus(true);
    UserData::GetInstance().SetAsNotFirstSpin();
    machine_->LoadContent();
    if (!machine_->IsLoaded()) {
        engine::Log("The machine %s cannot be loaded, and will be fetched again",
                    machine_->getSlotMachienName().c_str());
        // Without this the fetch announced in the log would not be prompted from here.
        SlotEngineAssetManager::ForgetFolder(machine_->getSlotMachienName());
    }
    // Runs after a failed load too, since leaving the screen is left to Update.
    RevealScreen();
}

void GamePlayScreen::DoActionToFirstSpinResponse() {
    UserData::GetInstance().SetAsNotFirstSpin();
    RevealScreen();
}

void GamePlayScreen::UnloadContent() {
    StopBackgroundMusic();
    machine_->UnloadContent();
}

void GamePlayScreen::Update(std::int64_t time) {
    // Not from LoadContent, where the transition that brought this screen is still at work.
    if (!machine_->IsLoaded()) return ChangeScreen<WorldSelectionScreen>();
    // Reached just with a loaded machine; the return above skips the HUD's update as well.
    machine_->Update(time);
    HUD::GetInstance().Update();
}

void GamePlayScreen::Draw() {
    // A frame may be drawn before Update has left the screen, so a machine that failed to load is
    // skipped.
    if (machine_->IsLoaded()) machine_->Draw();
    HUD::GetInstance().Draw();
}

void GamePlayScreen::HandleTouchAtX(int x, int y) {
    if (machine_->IsLoaded()) machine_->HandleTouchAtX(x, y);
    HUD::GetInstance().HandleTouchAtX(x, y);
}

void GamePlayScreen::HandleTouchMoveAtX(int x, int y) {
    machine_->HandleTouchMoveAtX(x, y);
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
}

void GamePlayScreen::HandleTouchEndAtX(int x, int y) {
    machine_->HandleTouchEndAtX(x, y);
    HUD::GetInstance().HandleTouchEndAtX(x, y);
}

void GamePlayScreen::HandleBackButton() {
    // The machine has first call on the back button; the HUD gets it when the machine returns
    // false.
    if (!machine_->HandleBackButtonTouch()) HUD::GetInstance().HandleBackButton();
}

}  // namespace vodezeri
