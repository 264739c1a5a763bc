#pragma once

#include <optional>
#include <string>

#include "DataManagers/Coins.h"
#include "slotengine/skin/SlotMachineSkinLoader.h"
#include "slotengine/spin/SlotStateEvaluator.h"

namespace quorvel {

using vodezeri::Coins;

enum class MachineState {
    Idle,
    // From the spin until the reels report its completion.
    Spinning,
    // Counts down to Idle, or to FreeSpinPause.
    ShowingWins,
    // Counts down to the next free spin, or to the end of the free spins.
    FreeSpinPause,
    WaitingForPopUp,
};

// A playable machine with a purse of its own: the road of a spin from the bet to the win, free spins and auto spin,
// with hooks for a game to fill in.
class GenericSlotMachine : public SlotMachineSkinLoader {
public:
    explicit GenericSlotMachine(const std::string& machineId);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    // True when the machine has dealt with the back button.
    virtual bool HandleBackButtonTouch() { return false; }

    void BetUpButtonAction() override { BetButtonAction(); }
    void BetDownButtonAction() override { BetButtonAction(); }
    void BetButtonAction() override;
    void BetMaxButtonAction() override { MaxLineButtonAction(); }
    void LineButtonAction() override;
    void MaxLineButtonAction() override;
    void SpinButtonAction() override;
    void Spin() override;

    void SetCustomEvaluator(engine::Ref<SlotStateEvaluator> evaluator) { evaluator_ = std::move(evaluator); }
    // Before the machine is loaded.
    void SetCustomReelStripTweener(engine::Ref<ReelStripSimulator> reels) { reels_ = std::move(reels); }
    virtual void ReplaceReel(int reel, const ReelStrip& strip);
    // Whether the bet, line and pay-table buttons act.
    virtual void setTouchState(bool enabled) { isTouchEnabled_ = enabled; }

    virtual Coins GetCoinBalance() const { return coinBalance_; }
    void SetCoinBalance(Coins coins) { coinBalance_ = displayedCoins_ = coins; }
    Coins GetDisplayedCoins() const { return displayedCoins_; }
    MachineState GetState() const { return machineState_; }
    // None before the first spin.
    const ResultObject* GetCurrentResult() const { return currentResult_.get(); }
    bool IsFreeSpinMode() const { return isFreeSpinMode_; }
    int GetFreeSpinCount() const { return freeSpinCount_; }
    bool IsAutoSpin() const { return isAutoSpin_; }

protected:
    // Hooks, in the order of a spin.
    virtual void HandleOutOfCoinsFlow() {}
    virtual void UpdateUserCoinBalance() {}
    virtual void PreSpinGeneration() {}
    virtual void PostSpinGeneration() {}
    virtual void PreEvaluation() {}
    virtual void PostEvaluation() {}
    virtual void NormalSpinStartAction() {}
    virtual void FreeSpinStartAction() {}
    virtual void ReelStopAction(int /*reel*/) {}
    virtual void DoBonusAction() {}
    virtual void AddWinEventPopup(int /*event*/) {}
    virtual void AddFreeSpinPopup() {}
    virtual void OnWinLineChange() {}
    virtual void OnSpinCompletion() {}
    virtual void OnFreeSpinCompletion() {}
    virtual void HandleSpinButtonTextureChanges() {}

    virtual void HandleSpinButtonLongPress();
    virtual void onReelStop(engine::Object* boxedReel);
    virtual void SpinCompleted();
    virtual void UpdateCurrentState();
    virtual std::string GetLineSplitText() const;
    // Appends the grid to the history file.
    virtual void SaveSpinData();
    virtual void WriteDataToHistoryFile(const std::string& text);

    // What the line-win label tells of the line being shown.
    struct ShownLine {
        int number;
        int multiplier;
        Coins win;
    };
    std::optional<ShownLine> GetShownLine() const;

    void ResetState();
    bool AcceptsBetChanges() const { return isTouchEnabled_ && !isFreeSpinMode_; }
    bool IsSpinFree() const { return freeSpinCount_ > 0 || isFreeSpinMode_; }
    // Decides the spin, whose bet is already taken, and sets the reels going.
    void StartSpin();
    void StopObserving(std::string_view notification);
    void ShowWin(Coins win);
    void AddFreeSpins(int spins);

    void EnterState(MachineState state, int frames);
    void DisplayWinningLines();
    void FreeSpinDisplayWinningLines() { DisplayWinningLines(); }
    // One frame of the state's time; true once none is left.
    bool CountDown();
    // Auto spin shows every won line once before it goes on.
    bool IsShowingLinesForAutoSpin() const { return isAutoSpin_ && !reels_->IsCycleComplete(); }
    void UpdateCoinCounterRate();

    engine::Ref<SlotStateEvaluator> evaluator_;
    Grid spinGrid_{};
    engine::Ref<ResultObject> currentResult_;
    MachineState machineState_ = MachineState::Idle;
    int freeSpinCount_ = 0;  // still to play
    int freeSpinsAwardedTotal_ = 0;
    Coins freeSpinWinTotal_ = 0;
    Coins displayedCoins_ = 0;
    bool isFreeSpinMode_ = false;
    bool isAutoSpin_ = false;
    bool isAutoSpinArmed_ = false;

private:
    bool TakeBet();
    void ShowOutcome(Coins win);
    void PlayNextFreeSpin();
    void UpdateCoinsDisplayed();
    void UpdateLineWinText();

    Coins coinBalance_ = 0;
    Coins coinCounterRate_ = 0;
    int stateFrames_ = 0;
    int lineDisplayFrames_ = 0;  // left to show the played lines
    int shownLine_ = SlotEngineConstants::kNoLine;
    bool isLineWinTextStale_ = true;
    bool isTouchEnabled_ = true;
    int spinButtonHoldFrames_ = 0;
    engine::Point lastTouchPoint_;
};

}  // namespace quorvel
