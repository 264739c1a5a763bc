#pragma once

#include "TSYEngine/Screens/TSYGameScreen.h"
#include "slotengine/machine/PWFGenericSlotMachine.h"

namespace vodezeri {

// Hosts the chosen slot machine, with the HUD over it.
class GamePlayScreen : public tessaly::TSYGameScreen {
public:
    // For GameUtil's current machine id.
    GamePlayScreen();

    std::vector<std::string> GetTextureNames() override;
    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;
    void DoActionToFirstSpinResponse();

    quorvel::PWFGenericSlotMachine& GetMachine() const { return *machine_; }

private:
    engine::Ref<quorvel::PWFGenericSlotMachine> machine_;
};

}  // namespace vodezeri
