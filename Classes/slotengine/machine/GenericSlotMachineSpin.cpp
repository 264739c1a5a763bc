// The road of a spin on the generic machine.
#include <algorithm>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Utilities/BoxedNumber.h"
#include "slotengine/machine/GenericSlotMachine.h"
#include "slotengine/spin/SpinGenerator.h"

namespace quorvel {

using tessaly::TSYNotificationCenter;

namespace {

// The wait after a spin without a win: CountDown takes one frame per call, so the tenth call ends
// it.
constexpr int kLossFrames = 10;

}  // namespace

void GenericSlotMachine::Spin() {
    // The last free spin costs nothing either: PlayNextFreeSpin has already brought the count to
    // 0, but the mode is still on, so TakeBet is not reached.
    if (IsSpinFree() || TakeBet()) StartSpin();
}

bool GenericSlotMachine::TakeBet() {
    if (coinBalance_ < dataManager_->GetTotalBet()) {
        isAutoSpin_ = false;
        HandleOutOfCoinsFlow();
        return false;
    }
    coinBalance_ -= dataManager_->GetTotalBet();
    UpdateUserCoinBalance();
    UpdateCoinCounterRate();
    return true;
}

void GenericSlotMachine::StartSpin() {
    setTouchState(false);
    machineState_ = MachineState::Spinning;
    currentResult_ = nullptr;
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &GenericSlotMachine::SpinCompleted,
                                                                  kSpinCompletedNotification);
    PreSpinGeneration();
    SpinGenerator::GenerateSpin(dataManager_->getReelValues(), _spinModes::Normal, spinGrid_);
    SaveSpinData();
    PostSpinGeneration();

    PreEvaluation();
    // The grid is read between the two hooks, so PreEvaluation may swap in another grid to be paid
    // and PostEvaluation may put the landed one back before the reels receive it.
    currentResult_ =
        evaluator_->EvaluateState(spinGrid_, dataManager_->GetBetLines(), dataManager_->GetBetAmountPerLine());
    PostEvaluation();

    if (isFreeSpinMode_) {
        FreeSpinStartAction();
    } else {
        NormalSpinStartAction();
    }
    reels_->StartSpin(spinGrid_, *currentResult_);
    shownLine_ = SlotEngineConstants::kNoLine;
    isLineWinTextStale_ = true;
}

void GenericSlotMachine::onReelStop(engine::Object* boxedReel) {
    ReelStopAction(engine_extensions::Unbox<int>(boxedReel));
}

void GenericSlotMachine::ReplaceReel(int reel, const ReelStrip& strip) {
    if (strip.empty()) return;
    reels_->ReplaceReel(reel, strip);
    // The reels turn the strip and the generator draws from the data manager's copy, so both must
    // change together.
    dataManager_->ReplaceReelValues(reel, strip);
}

void GenericSlotMachine::StopObserving(std::string_view notification) {
    TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, notification);
}

void GenericSlotMachine::SpinCompleted() {
    StopObserving(kSpinCompletedNotification);
    if (!isFreeSpinMode_) StopBackgroundMusic();

    const ResultObject& result = *currentResult_;
    // Runs before the mode is switched on below, so a normal spin that triggers free spins is
    // shown as a normal win and stays out of freeSpinWinTotal_.
    ShowOutcome(result.totalWin);
    coinBalance_ += result.totalWin;
    if (result.isBonusTriggered && !result.isFreeSpinTriggered) DoBonusAction();
    UpdateCoinCounterRate();

    if (result.isFreeSpinTriggered) {
        AddFreeSpins(result.freeSpinsWon);
        isFreeSpinMode_ = true;
    } else if (freeSpinCount_ == 0) {
        // The count is already 0 while the last free spin plays, so this is reached then too;
        // AcceptsBetChanges still refuses until the mode ends.
        setTouchState(true);
    }
}

void GenericSlotMachine::ShowOutcome(Coins win) {
    if (win > 0 && isFreeSpinMode_) {
        // Free spins show their running sum: wins of 50 and then 30 show 50 and then 80.
        freeSpinWinTotal_ += win;
        FreeSpinDisplayWinningLines();
        ShowWin(freeSpinWinTotal_);
    } else if (win > 0) {
        DisplayWinningLines();
        ShowWin(win);
    } else if (isFreeSpinMode_) {
        EnterState(MachineState::FreeSpinPause, kLossFrames);
        OnFreeSpinCompletion();
    } else {
        EnterState(MachineState::ShowingWins, kLossFrames);
        HandleSpinButtonTextureChanges();
        ShowWin(0);
    }
}

void GenericSlotMachine::ShowWin(Coins win) {
    dataManager_->SetWinningAmount(win);
    UpdateWinAmount();
}

void GenericSlotMachine::AddFreeSpins(int spins) {
    freeSpinCount_ += spins;
    freeSpinsAwardedTotal_ += spins;
}

void GenericSlotMachine::EnterState(MachineState state, int frames) {
    machineState_ = state;
    stateFrames_ = frames;
}

void GenericSlotMachine::DisplayWinningLines() {
    EnterState(MachineState::ShowingWins, SlotEngineConstants::winAnimDuration);
}

bool GenericSlotMachine::CountDown() {
    // Stays at 0 once spent, so further calls keep returning true. UpdateCurrentState relies on
    // this while auto spin waits for the line cycle to complete.
    stateFrames_ = std::max(stateFrames_ - 1, 0);
    return stateFrames_ == 0;
}

void GenericSlotMachine::UpdateCurrentState() {
    if (machineState_ == MachineState::FreeSpinPause && CountDown()) return PlayNextFreeSpin();
    if (machineState_ != MachineState::ShowingWins || !CountDown()) return;

    if (isFreeSpinMode_) {
        // The countdown is left spent, so the pause ends on the next call unless the hook sets new
        // frames.
        machineState_ = MachineState::FreeSpinPause;
        OnFreeSpinCompletion();
    } else if (!IsShowingLinesForAutoSpin()) {
        OnSpinCompletion();
        machineState_ = MachineState::Idle;
        HandleSpinButtonTextureChanges();
    }
}

// From a count of 2, the calls play a spin at 1, play another at 0, then find 0 and end the mode.
// Spins won on the way are added in SpinCompleted, before the count is looked at again.
void GenericSlotMachine::PlayNextFreeSpin() {
    if (freeSpinCount_ > 0) {
        --freeSpinCount_;
        return Spin();
    }
    isFreeSpinMode_ = false;
    StopBackgroundMusic();
    freeSpinWinTotal_ = 0;
    machineState_ = MachineState::Idle;
    setTouchState(true);
}

}  // namespace quorvel
