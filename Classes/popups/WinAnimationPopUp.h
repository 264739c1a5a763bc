#pragma once

#include <list>
#include <string>

#include "DataManagers/Coins.h"
#include "engine/audio/AudioEngine.h"
#include "popups/PopUp.h"
#include "screens/widgets/ButtonHandler.h"
#include "screens/widgets/Rain.h"
#include "screens/widgets/WinAnimationCoin.h"

namespace vodezeri {

// Only a big win and the end of free spins are shown.
enum class winType { Plain = 2, BigWin = 4, FreeSpinsOver = 6 };

// Celebrates a big win, which it offers to collect or to double, or the end of free spins. It reports its answers to
// the delegator itself, so its touch ends never yield a code.
class WinAnimationPopUp : public PopUp {
public:
    WinAnimationPopUp();

    // Both before the popup is loaded.
    void SetScore(Coins score);
    void SetWinType(winType type);
    winType GetWinType() const { return type_; }
    // Starts the title's animation again.
    void SetSlotNumber(int slot);

    void LoadContent() override;
    void UnloadContent() override;
    void Update() override;
    void HandleTouchAt(int x, int y) override;
    void HandleMoveAt(int x, int y) override;
    int HandleEndAt(int x, int y) override;

    void collectButtonAction();
    void doubleButtonAction();
    // Counts a touch beside a big win's buttons. The second and fifth of every five leave the popup up.
    bool ShowLikeScreen();

    // Trimmings that the machine does not use at present (unused/WinAnimationTrimmings.cpp).
    void AddFlyCoins();
    void SetFreeSpinRemaining(int spins);
    void DrawFreeSpinRemaining();
    void PlaySound(bool play) { playsSound_ = play; }

private:
    void AddBigWin();
    void AddFreeSpinsOver();
    void LoadButtons();
    bool SlideAmount();
    void DropTitle();
    void RunDownRain() { rainFrames_ -= rainFrames_ > 0 ? 1 : 0; }
    void DrawRain();

    winType type_ = winType::Plain;
    Coins score_ = 0;
    std::string scoreText_;

    tessaly::SheetLease sheet_{"common"};
    Sprite title_;
    Sprite coin_;
    Rain rain_;
    engine::Ref<Button> collectButton_ = engine::MakeRef<Button>();
    engine::Ref<Button> doubleButton_ = engine::MakeRef<Button>();
    ButtonHandler buttons_;

    Offset amountOffset_;
    float titleDrop_ = 0;
    int rainFrames_ = 0;  // fallen pieces come again while this is above 0
    int dismissFrames_ = 0;
    bool loaded_ = false;
    engine::AudioEngine::EffectId sound_ = engine::AudioEngine::kNoEffect;

    std::list<WinAnimationCoin> flyingCoins_;
    std::string freeSpinsText_;
    float freeSpinsBarY_ = 320;
    [[maybe_unused]] bool playsSound_ = false;
};

}  // namespace vodezeri
