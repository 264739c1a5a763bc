#pragma once

#include "DataManagers/GameUtil.h"
#include "TSYEngine/PopUps/IPopUp.h"
#include "popups/PopUpIds.h"
#include "slotengine/data/MachineData.h"
#include "slotengine/machine/GenericSlotMachine.h"
#include "slotengine/machine/MachineSounds.h"
#include "slotengine/machine/MachineWallet.h"
#include "slotengine/reels/SymbolWinAnimHandler.h"

namespace quorvel {

// The game's machine. It plays for the player's own coins, feeds the team's score, the experience and the
// achievements, and leads from a spin into free spins, the pick game and the big-win offer.
class PWFGenericSlotMachine : public GenericSlotMachine, public tessaly::PopUpDelegator {
public:
    // Free spins double each line's win, and their total once more at the end.
    static constexpr int kFreeSpinLineMultiplier = 2;
    static constexpr int kFreeSpinTotalMultiplier = 2;
    // A big win is at least this many total bets.
    static constexpr int kBigWinBets = 8;

    explicit PWFGenericSlotMachine(const std::string& machineId);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    bool HandleBackButtonTouch() override;
    void PopUpCallback(int popUpId, int code) override;

    void SpinButtonAction() override;
    void PayTableButtonAction() override;
    void Spin() override;

    void UpdateBetValues() override;
    void UpdateWinAmount() override;
    void SetWinAmountLabel(Coins amount);
    void SetWinAmountPerLineLabel(int line, Coins amount);

    Coins GetCoinBalance() const override { return wallet_.Balance(); }
    // From a big win or the end of the free spins until the player has answered its popup.
    bool IsCelebrating() const { return bigWinPopupPending_ || isCelebrationQueued_; }

protected:
    bool LoadMachineElements() override;
    void HandleOutOfCoinsFlow() override;
    void NormalSpinStartAction() override;
    void ReelStopAction(int reel) override;
    void SpinCompleted() override;
    void DoBonusAction() override;
    void AddFreeSpinPopup() override;
    void UpdateCurrentState() override;
    std::string GetLineSplitText() const override;
    // Only the generic machine keeps a history file.
    void SaveSpinData() override {}

    void LockButtons();
    void UnlockButtons();
    bool IsBigWinPopupPending() const { return bigWinPopupPending_; }

    int bigWinPopupDelay_ = 0;  // frames

private:
    bool LoadMachine();
    bool LoadOdds();
    void ReadFlowFlags();
    void OfferAchievement();
    void CallAchievementPopUp(const std::string& achievement);
    void StopAutoSpin();
    void Close();
    // Adds what Close would pay, without paying it: the base link of the game's countWinnings.
    void CountWinnings(vodezeri::Winnings& winnings) const;
    // What Close pays besides what the wallet holds: the free spins' total as their end pays it, and the win of a spin
    // still turning as RecordWin books it.
    Coins UnbookedCoins() const;

    // A spin (PWFGenericSlotMachineSpin.cpp).
    bool MustWaitForPopUp() const;
    bool PayForSpin();
    void RecordWin(Coins win);
    // The team's score and the statistics of a win.
    static void ScoreWin(Coins win);
    void ShowSpinOutcome(Coins win);
    void BookWin(bool isBigWin);
    void HandleBonusTrigger(bool isBigWin);
    void CheckSpinAchievements();
    void AddExperience();
    int SpinExperience() const;
    static void CountPaidSpin();

    // Free spins and big wins (PWFGenericSlotMachineWins.cpp).
    void AwardFreeSpins(int spins);
    void StartFreeSpins();
    void SetFreeSpinMode(bool isOn);
    void ContinueFreeSpins();
    void EndFreeSpins();
    void AddBigWinPopup(Coins win);
    void WaitForCelebration(bool isQueued);
    void StartDoubleOrNothing();
    void SkipDoubleOrNothing();
    void SettleCelebration();
    void CollectWin();
    void EndCelebration();
    void PushPickGame();

    // Popup answers (PWFGenericSlotMachinePopUps.cpp).
    void AnswerFreeSpins(vodezeri::Answer answer);
    void AnswerOutOfCoins(vodezeri::Answer answer);
    void AnswerPickGameNotice(vodezeri::Answer answer);
    void AnswerPickGameResult(vodezeri::Answer answer);
    void AnswerAchievement(vodezeri::Answer answer);
    void AnswerLevelUnlocked(vodezeri::Answer answer);
    void AnswerWinAnimation(vodezeri::Answer answer);
    void AnswerFBLogin(vodezeri::Answer answer);
    void AnswerMultipleUnlocked(vodezeri::Answer answer);
    void StopForSharing();
    void Resume(MachineState outsideFreeSpins = MachineState::ShowingWins);
    void ResumeIfNobodyCanAnswer();
    static void DropPopUps();

    MachineWallet wallet_;
    MachineSounds sounds_;
    MachineData machineData_;
    ReelSet normalReels_;
    ReelSet freeSpinReels_;
    engine::Ref<SymbolWinAnimHandler> symbolWinAnimHandler_;
    bool isOpen_ = false;
    bool bigWinPopupPending_ = false;
    bool isCelebrationQueued_ = false;
    bool bonusAfterBigWin_ = false;
};

}  // namespace quorvel
