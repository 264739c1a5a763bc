#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TSYEngine/PopUps/IPopUp.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "screens/worlds/MachineIcon.h"
#include "screens/worlds/PageTurner.h"

namespace vodezeri {

// The chosen team's machines, three to a page. Releasing one downloads it if need be, and then opens it.
class WorldSelectionScreen : public tessaly::TSYGameScreen, public tessaly::PopUpDelegator {
public:
    WorldSelectionScreen();

    std::vector<std::string> GetTextureNames() override;
    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;
    void PopUpCallback(int popUpId, int code) override;

    // Opens the lock of the world that was unlocked last.
    void Unlock();

private:
    using Icons = std::vector<engine::Ref<MachineIcon>>;

    void LayOutIcons();
    void AwaitReadyMachine();
    void CallBackFromButton(engine::Object* machineName);
    void OnDownloadComplete(const std::string& machineName);
    void LoadGameScreen(const std::string& machineName);
    void AnswerWorldUnlock(int code);

    tessaly::TSYBasicObject lobbyBackground_;
    tessaly::TSYBasicObject teamBackground_;
    Icons teamIcons_;
    Icons otherIcons_;
    std::optional<PageTurner> pages_;  // while loaded
    bool openingMachine_ = false;
};

}  // namespace vodezeri
