#pragma once

#include <optional>
#include <string>

#include "TSYEngine/PopUps/IPopUp.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "popups/PopUpIds.h"
#include "screens/lobby/EntrySequence.h"
#include "screens/lobby/HourlyBonusBoard.h"
#include "screens/lobby/Spotlights.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// The hub of the game: the player picks a team by touching its pet, and collects the hourly bonus.
class LobbyScreen : public tessaly::TSYGameScreen, public tessaly::PopUpDelegator {
public:
    LobbyScreen();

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

    // What no flow of the game asks for (unused/LobbyScreenExtras.cpp).
    static std::string GetDailyCoinBalanceForLogging();
    static void ShowCrossPromo();
    static std::string GetToday();
    static void DrawMask();
    void AnimationUpdateHandlerY(engine::Object* value);

private:
    static void CreditSignIn();
    static void ChooseTeam(const char* pet);
    void CollectLoginBonus();

    tessaly::TSYBasicObject background_;
    PushButton zel_;
    PushButton dorv_;
    std::optional<HourlyBonusBoard> hourlyBonus_;  // both from LoadContent on
    std::optional<Spotlights> spotlights_;
    EntrySequence entry_;
};

}  // namespace vodezeri
