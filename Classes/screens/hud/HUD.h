#pragma once

#include <array>
#include <string>
#include <string_view>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/PopUps/IPopUp.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "screens/hud/CoinCounter.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// The screen that shows the HUD; the home button leads one up from it.
enum class HOME_STATE { Lobby, WorldSelection, GamePlay };

// The strip over the lobby, the worlds and the machines: coins, level, the teams' lead, and the home, settings and
// scratch-card buttons. It also grants the levels that the experience has earned. The screen that shows it draws it
// last, and passes on its updates and touches. Game thread only.
class HUD : public engine::Object {
public:
    static HUD& GetInstance();
    // For another sign-in. The shown coins and a waiting popup stay.
    static void ResetInstance();

    // Where flying coins aim.
    static float GetCoinX() { return 116; }
    static float GetCoinY() { return 299; }
    void ShowBalanceAtOnce();
    Coins GetShownCoins() const { return coins_.Shown(); }

    // What the machine is busy with. No button takes a touch during a spin or free spins.
    void setIsSpinning(bool spinning) { spinning_ = spinning; }
    void FreeSpinActive(bool active) { freeSpinsActive_ = active; }
    void BonusGameActive(bool active) { bonusGameActive_ = active; }
    bool IsFreeSpinActive() const { return freeSpinsActive_; }

    // Also enables the button, except in the lobby.
    void ChangeHomeButton(HOME_STATE state);
    void SetHomeButtonStatus(bool enabled);
    // Acts like the home button.
    void HandleBackButton() const;

    // Grants every level that is due with its reward, announces the last one, and moves the bar (HUDProgress.cpp).
    void CalculateProgress();
    // The rewards of the levels above the player's that this experience reaches, which CalculateProgress pays.
    static Coins RewardsOfLevelsReachedAt(int xp);
    void ClearWaitingUnlockPopUp() { waitingUnlock_ = nullptr; }
    // Queues the waiting unlock popup once nothing is in its way.
    void Update();

    // Offers the scratch card while the daily bonus's time is known and has run out, and withdraws it otherwise. Draw
    // asks again every frame.
    void SetDailyPlunderActive();
    void CalculateLeadIndicatorProgress();

    void Draw();
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);

    // For an offer wall's reward, which arrives as the text of a number.
    static void getTapPointsResponse(engine::Object* points);
    static void AddTapjoyPopUp(Coins coins);

private:
    using Sprite = tessaly::TSYBasicObject;
    static constexpr engine::Point kCentre = tessaly::kLayoutCentre;  // the frames carry their own places

    HUD();
    void Reset();
    std::array<PushButton*, 6> Buttons() {
        return {&settings_, &home_, &scratch_, &leadBackground_, &levelBackground_, &star_};
    }
    void ShowHomeButton();
    void UpdateLeadIndicatorBar();
    void DrawLevel();
    static void OpenOptions();
    static void OpenWeeklyTally();
    static void OpenStatistics();
    void OpenScratchCard() const;

    void CalculateProgressFactors();
    void UpdateProgressBar();
    static void GrantLevels(int level);
    void AnnounceLevel();
    bool IsBonusOrBigWinUnsettled() const;
    static void QueueUnlock(engine::Ref<tessaly::IPopUp> popUp);

    tessaly::SheetLease sheet_{"hud"};
    tessaly::TSYFontManager numberFont_{"geometric_12"};
    tessaly::TSYFontManager textFont_{"toonish_12", 2};

    PushButton home_{{"hud/mock_home_button"}, kCentre};
    PushButton settings_{ButtonLook{"hud/settings_button", "hud/settings_button_glow"}.Silent(), kCentre};
    PushButton scratch_{ButtonLook{"hud/scratch_button", "hud/scratch_button_glow"}.Silent(), kCentre};
    PushButton leadBackground_{ButtonLook{"hud/barbg"}.Silent(), kCentre};
    PushButton levelBackground_{ButtonLook{"hud/progressbg"}.Silent(), kCentre};
    PushButton star_{ButtonLook{"hud/star"}.Silent(), kCentre};
    Sprite levelBar_{"hud/progressbar", kCentre};
    Sprite zelBar_{"hud/zelbar", kCentre};
    Sprite dorvBar_{"hud/dorvbar", kCentre};
    Sprite zelIcon_{"hud/zel", kCentre};
    Sprite dorvIcon_{"hud/dorv", kCentre};
    Sprite coinPlate_{"hud/Score", kCentre};
    Sprite earn_{"hud/earn", kCentre};

    CoinCounter coins_;
    std::string_view environment_;  // names a staging server
    engine::Ref<tessaly::IPopUp> waitingUnlock_;
    HOME_STATE homeState_ = HOME_STATE::Lobby;
    float levelBarWidth_ = 0;
    int levelPercentage_ = 0;
    float zelBarWidth_ = 0;
    float dorvBarWidth_ = 0;
    bool homeEnabled_ = true;
    bool scratchAvailable_ = false;
    bool spinning_ = false;
    bool freeSpinsActive_ = false;
    bool bonusGameActive_ = false;
};

}  // namespace vodezeri
