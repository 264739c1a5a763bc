#pragma once

#include <optional>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/PopUps/IPopUp.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "screens/lobby/HourlyBonus.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// Every way to more coins on one overlay: the hourly bonus's chest, the scratch card and the free-coin offers. Push it
// with AddScreen. Built to answer popups, it takes them over while it is shown and hands them back as it closes.
class GetMoreLootScreen : public tessaly::TSYGameScreen, public tessaly::PopUpDelegator {
public:
    explicit GetMoreLootScreen(bool answersPopUps);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;
    void PopUpCallback(int popUpId, int code) override;

    // The chest pays once the hour has passed and the server has said when the last bonus was taken.
    static bool IsHourlyBonusReady();

private:
    void ShowChest();
    void Collect();
    void OpenScratchCard();
    void OpenFreeCoins();
    void Close();
    void DrawCountdown();

    tessaly::TSYBasicObject background_;
    tessaly::TSYBasicObject chest_;
    PushButton collect_;
    PushButton scratch_;
    PushButton freeCoins_;
    PushButton close_;
    tessaly::TSYFontManager textFont_{"toonish_12", 1};
    tessaly::TSYFontManager numberFont_{"geometric_12"};
    std::optional<HourlyBonus> bonus_;  // from LoadContent on, when the sheet is there
    engine::WeakRef<tessaly::PopUpDelegator> previousDelegator_;
    bool answersPopUps_;
    bool ready_ = false;
    bool collected_ = false;
};

}  // namespace vodezeri
