// The road of a spin on the game's machine, from the button to the report.
#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/prompts/OutOfCoinsPopUp.h"
#include "screens/hud/HUD.h"
#include "slotengine/machine/PWFGenericSlotMachine.h"

namespace quorvel {

using namespace SlotEngineConstants;
using namespace vodezeri;
using Analytics = tessaly::QuorvelAnalyticsManager;

namespace {

// Frames that a free spin's outcome stays up before the next step. A losing spin has no lines to
// show and moves on after a quarter of the time.
constexpr int kLosingFreeSpinFrames = 30;
constexpr int kWinningFreeSpinFrames = 120;
// A total bet of 250 gives 25 points, and one below 10 gives none.
constexpr int kCoinsBetPerExperiencePoint = 10;
constexpr int kSpinsCountedForOffer = 30;

// The strings name the stored values, so changing one cuts the code off from what was saved under
// it.
constexpr store::BoolKey kFirstTimeUserHandled{"SPfirstTimeUserHandled", false};
constexpr store::IntKey kSpinCount{"spinCountSP", 0};
constexpr store::IntKey kOfferSpinCount{"tapjoyTenSpins", 0};

// The home button is on exactly when the HUD is told that no spin is running. AddBigWinPopup and
// BookWin set the button on their own for a big win.
void TellHudOfSpin(bool isSpinning) {
    HUD::GetInstance().SetHomeButtonStatus(!isSpinning);
    HUD::GetInstance().setIsSpinning(isSpinning);
}

void GrantAchievement(const std::string& id) {
    if (!id.empty()) UserData::GetInstance().SetAchievement(id);
}

}  // namespace

void PWFGenericSlotMachine::SpinButtonAction() {
    if (!isOpen_) return;
    // The state is read before the generic action runs, so the tracking and the autoplay set-up
    // belong to a press made while idle.
    if (machineState_ == MachineState::Idle) {
        Analytics::TrackEconomySinkSpin(dataManager_->GetTotalBet(), GameUtil::GetInstance().GetMachineID());
        if (isAutoSpinArmed_) {
            tessaly::MiscAdapter::GetInstance().KeepScreenOn(true);
            setTouchState(false);
            HUD::GetInstance().setIsSpinning(true);
        }
    }
    GenericSlotMachine::SpinButtonAction();
}

// Looks at the front popup first, then at the celebration flags. The free spins' popup is not
// listed, because AddFreeSpinPopup puts the machine into WaitingForPopUp itself.
bool PWFGenericSlotMachine::MustWaitForPopUp() const {
    switch (FrontPopUpId()) {
        case PopUpId::LevelUnlocked:
        case PopUpId::AchievementUnlocked:
        case PopUpId::FBLogin:
        case PopUpId::WorldUnlock:
        case PopUpId::WinAnimation: return true;
        // The win's popup may be further back in the queue.
        default: return IsCelebrating();
    }
}

void PWFGenericSlotMachine::Spin() {
    // This comes before any payment or reset, so a spin that is held back costs nothing and leaves
    // the last result alone.
    if (MustWaitForPopUp()) {
        machineState_ = MachineState::WaitingForPopUp;
        return;
    }
    dataManager_->SetWinningAmount(0);
    // Free spins skip UpdateWinAmount, as ContinueFreeSpins has just written the number of spins
    // left into the win field.
    if (isFreeSpinMode_) {
        evaluator_->SetLineMultipliers(kFreeSpinLineMultiplier);
    } else {
        UpdateWinAmount();
    }
    TellHudOfSpin(true);
    // The order matters: a free spin is recognised first and never gets to PayForSpin. If payment
    // fails, HandleOutOfCoinsFlow takes back what the HUD was told on the line above.
    if (IsSpinFree() || PayForSpin()) StartSpin();
}

bool PWFGenericSlotMachine::PayForSpin() {
    if (!MachineWallet::Pay(dataManager_->GetTotalBet())) {
        HandleOutOfCoinsFlow();
        return false;
    }
    // Reached only after payment, so free spins do not add to this total.
    UserData::GetInstance().IncrementTotalSpins(1);
    UserData::GetInstance().SetSpinResult();
    UpdateCoinCounterRate();
    return true;
}

void PWFGenericSlotMachine::HandleOutOfCoinsFlow() {
    StopAutoSpin();
    Analytics::TrackOOCPopUpOpened(dataManager_->GetBetAmountPerLine());
    QueuePopUp<OutOfCoinsPopUp>();
    // Spin has already announced a running spin, so touch and the HUD must be set back here; no
    // SpinCompleted will follow.
    setTouchState(true);
    TellHudOfSpin(false);
}

void PWFGenericSlotMachine::NormalSpinStartAction() {
    sounds_.PlaySpinMusic(GameUtil::GetInstance().GetMachineID());
}

void PWFGenericSlotMachine::ReelStopAction(int reel) {
    // Counting reels from 0, a first free-spin symbol matters only if enough reels are left to
    // reach the minimum. With 5 reels and a minimum of 3, reels 0 to 2 qualify, while reel 3
    // leaves just two. Anticipated reels lift that limit.
    const bool mayLeadToFreeSpins = reels_->CountAnticipatedReels() > 0 || reel <= numCols - minSymbolsForFreespin;
    PlaySoundEffectSimple(
        mayLeadToFreeSpins && ReelShows(spinGrid_, reel, symFreeSpin) ? "coinCount2.wav" : "reel5.wav", false);
    // The drum roll announces that the next reel is anticipated, and is left out when the player
    // has asked for a quick stop.
    if (reels_->IsReelAnticipated(reel + 1) && !reels_->IsQuickStopRequested()) {
        PlaySoundEffectSimple("timpani.wav", false);
    }
}

void PWFGenericSlotMachine::SpinCompleted() {
    StopObserving(kSpinCompletedNotification);
    const ResultObject& result = *currentResult_;
    // The win must be recorded before BookWin, which releases what the wallet holds, and before
    // AwardFreeSpins, which switches the mode. The win of a spin that starts free spins therefore
    // goes to the wallet and not into the doubled total.
    RecordWin(result.totalWin);
    TellHudOfSpin(false);
    if (!isFreeSpinMode_) sounds_.StopMusic();
    ShowSpinOutcome(result.totalWin);

    // A win that comes with free spins is not celebrated on its own.
    const bool isBigWin = result.totalWin > 0 && result.totalWin >= kBigWinBets * dataManager_->GetTotalBet() &&
                          !result.isFreeSpinTriggered;
    // With a total bet of 100, a win of 800 is big and one of 799 is not.
    BookWin(isBigWin);
    HandleBonusTrigger(isBigWin);
    if (result.isFreeSpinTriggered) {
        AwardFreeSpins(result.freeSpinsWon);
    } else if (freeSpinCount_ == 0 && !isBigWin) {
        setTouchState(true);
    }

    CheckSpinAchievements();
    AddExperience();
    UserData::GetInstance().SetSpinResult();
    HUD::GetInstance().CalculateProgress();
    if (!isFreeSpinMode_) CountPaidSpin();
}

// Counts the win for the team and the statistics, and sets it aside: in the wallet, or in the free spins' total.
void PWFGenericSlotMachine::RecordWin(Coins win) {
    ScoreWin(win);
    if (win < 1) return;
    if (isFreeSpinMode_) {
        freeSpinWinTotal_ += win;
    } else {
        wallet_.Hold(win);
    }
}

void PWFGenericSlotMachine::ScoreWin(Coins win) {
    UserData& user = UserData::GetInstance();
    const GameUtil& util = GameUtil::GetInstance();
    if (util.GetPetID() == kZel) {
        user.SetZelScore(user.GetZelScore() + win);
    } else {
        user.SetDorvScore(user.GetDorvScore() + win);
    }
    // This is reached by losing spins too, with 0. The best win and the analytics below see only
    // wins of at least 1.
    user.SetWinCoins(win);
    if (win < 1) return;
    user.IncrementMaxWin(win);
    Analytics::TrackEconomySourceWin(win, util.GetMachineID());
}

void PWFGenericSlotMachine::ShowSpinOutcome(Coins win) {
    // A losing free spin returns early and skips ShowWin, so the short pause is all that separates
    // it from the next spin.
    if (isFreeSpinMode_ && win < 1) return EnterState(MachineState::FreeSpinPause, kLosingFreeSpinFrames);

    if (isFreeSpinMode_) {
        EnterState(MachineState::ShowingWins, kWinningFreeSpinFrames);
    } else if (win > 0) {
        DisplayWinningLines();
    } else {
        machineState_ = MachineState::Idle;
    }
    ShowWin(win);
}

void PWFGenericSlotMachine::BookWin(bool isBigWin) {
    if (isBigWin) {
        GameUtil::GetInstance().flow.bigWinPending = true;
        // The coins stay held until the celebration releases or stakes them. This flag stops
        // UpdateCurrentState and Resume until AddBigWinPopup clears it.
        bigWinPopupPending_ = true;
        LockButtons();
        HUD::GetInstance().SetHomeButtonStatus(false);
    } else {
        wallet_.Release();
    }
    UpdateCoinCounterRate();
}

void PWFGenericSlotMachine::HandleBonusTrigger(bool isBigWin) {
    // Free spins take precedence: a spin that triggers both gives no pick game and marks the bonus
    // as settled at once.
    if (!currentResult_->isBonusTriggered || currentResult_->isFreeSpinTriggered) {
        GameUtil::GetInstance().flow.bonusGameSettled = true;
    } else if (isBigWin) {
        // The pick game must not open over the celebration, so it is only noted here.
        bonusAfterBigWin_ = true;
    } else {
        DoBonusAction();
    }
}

void PWFGenericSlotMachine::CheckSpinAchievements() {
    if (currentResult_->isFreeSpinTriggered) GrantAchievement(machineData_.GetFreeSpinAchievement());
    // The comparison is exact, so a run of five grants the achievement for five but not the one
    // for four.
    if (currentResult_->longestRun == 4) GrantAchievement(machineData_.GetFourInRowAchievement());
    if (currentResult_->longestRun == 5) GrantAchievement(machineData_.GetFiveInRowAchievement());
}

void PWFGenericSlotMachine::AddExperience() {
    UserData& user = UserData::GetInstance();
    user.SetXP(user.GetXP() + SpinExperience());
}

// None at the top level.
int PWFGenericSlotMachine::SpinExperience() const {
    if (GameData::GetInstance().IsLevelMax(UserData::GetInstance().GetLevel())) return 0;
    return static_cast<int>(dataManager_->GetTotalBet() / kCoinsBetPerExperiencePoint);
}

void PWFGenericSlotMachine::CountPaidSpin() {
    if (kFirstTimeUserHandled.Get()) kSpinCount.Set(kSpinCount.Get() + 1);
    int& spins = GameUtil::GetInstance().spinCountForOffer;
    // The comparison uses the count before this spin. The 30th spin compares 29 and stores 30;
    // from the 31st on the count in memory still grows, but nothing more is stored.
    if (spins++ < kSpinsCountedForOffer) kOfferSpinCount.Set(spins);
}

void PWFGenericSlotMachine::UpdateCurrentState() {
    if (bigWinPopupPending_) return;
    if (machineState_ == MachineState::ShowingWins) {
        // The wins stay up until the countdown has ended and autoplay has no more lines to show.
        if (!CountDown() || IsShowingLinesForAutoSpin()) return;
        machineState_ = isFreeSpinMode_ ? MachineState::FreeSpinPause : MachineState::Idle;
    } else if (machineState_ == MachineState::FreeSpinPause && CountDown()) {
        ContinueFreeSpins();
    }
}

}  // namespace quorvel
