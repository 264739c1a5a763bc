// What a spin can lead to: free spins, a big win with its offer, and the pick game.
#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "bonusgames/doubleornothing/DoubleOrNothingScreen.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/QVFacebookAdapter.h"
#include "popups/WinAnimationPopUp.h"
#include "popups/rewards/FreeSpinPopUp.h"
#include "screens/hud/HUD.h"
#include "slotengine/machine/PWFGenericSlotMachine.h"

namespace quorvel {

using namespace tessaly;
using namespace vodezeri;
using Analytics = QuorvelAnalyticsManager;

namespace {

constexpr char kBigWinFeed[] = "f_17";

// False when the queue is full.
bool QueueCelebration(winType type, Coins score, PopUpPriority priority) {
    const auto popUp = engine::MakeRef<WinAnimationPopUp>();
    popUp->SetWinType(type);
    popUp->SetScore(score);
    return PopUpManager::GetInstance().addPopUp(popUp, priority);
}

void ShareBigWinInBackground() {
    if (!GameUtil::GetInstance().IsFBLogin() || store::kShareBigWinInBackground.Get() != 1) return;
    // One share a day: a stored date equal to today ends it here. The date is only read in this
    // function.
    if (store::kBigWinLastSharedDate.Get() == GameUtil::GetToday()) return;
    const GameData& game = GameData::GetInstance();
    QVFacebookAdapter::GetInstance().PublishToFeedInBackground(*game.GetFeed(kBigWinFeed), false);
    Analytics::TrackFBShares(game.GetFeedTitle(kBigWinFeed));
}

}  // namespace

void PWFGenericSlotMachine::AwardFreeSpins(int spins) {
    AddFreeSpins(spins);
    // Free spins won during free spins just add to the count. Music, reels and popup are not
    // started again.
    if (!isFreeSpinMode_) StartFreeSpins();
    // This counts awards and not spins, so winning 10 free spins adds 1. The analytics call gets
    // the number of spins.
    UserData::GetInstance().IncrementTotalFreeSpins(1);
    Analytics::TrackFreeSpinAchieved(spins);
}

void PWFGenericSlotMachine::StartFreeSpins() {
    MachineSounds::PlayFreeSpinMusic(GameUtil::GetInstance().GetMachineID());
    // The mode must be on before the popup is queued: if the queue refuses it, AddFreeSpinPopup
    // calls Resume, which needs the mode to choose FreeSpinPause.
    SetFreeSpinMode(true);
    AddFreeSpinPopup();
}

void PWFGenericSlotMachine::SetFreeSpinMode(bool isOn) {
    // The chained assignment keeps the machine's flag and the shared flow flag equal.
    isFreeSpinMode_ = GameUtil::GetInstance().flow.freeSpinsRunning = isOn;
    HUD::GetInstance().FreeSpinActive(isOn);
    const ReelSet& strips = isOn ? freeSpinReels_ : normalReels_;
    for (int reel = 0; reel < std::ssize(strips); ++reel) ReplaceReel(reel, strips[reel]);
}

void PWFGenericSlotMachine::AddFreeSpinPopup() {
    const auto popUp = engine::MakeRef<FreeSpinPopUp>(currentResult_->freeSpinsWon, false);
    machineState_ = MachineState::WaitingForPopUp;
    // A refused popup can bring no answer, so the wait that was set above ends at once.
    if (!PopUpManager::GetInstance().addPopUp(popUp)) Resume();
}

void PWFGenericSlotMachine::ContinueFreeSpins() {
    // Spin makes the same check, but by then the count below would have gone down and a free spin
    // would be lost.
    if (MustWaitForPopUp()) {
        machineState_ = MachineState::WaitingForPopUp;
    } else if (freeSpinCount_ > 0) {
        // The count drops before it is shown: with 10 left the label reads 9 while that spin
        // turns.
        SetText(Field::Win, engine::Format("Freespins Left: %d", --freeSpinCount_));
        SetLineWinText("Net Win: " + GameUtil::AddCommasInNumber(freeSpinWinTotal_));
        Spin();
    } else {
        EndFreeSpins();
    }
}

void PWFGenericSlotMachine::EndFreeSpins() {
    // With the mode off first, the Resume that follows the celebration leads to ShowingWins and
    // not back to FreeSpinPause.
    SetFreeSpinMode(false);
    sounds_.StopMusic();
    // The exchange reads the total and clears it in one step, so the next round starts from 0. A
    // total of 300 pays 600; as line wins were already doubled, a base win of 75 comes to 300 in
    // the end.
    const Coins total = kFreeSpinTotalMultiplier * std::exchange(freeSpinWinTotal_, 0);
    Analytics::TrackFreeSpinCompletion(std::exchange(freeSpinsAwardedTotal_, 0), total);
    // The total is only held here, and SettleCelebration releases it.
    wallet_.Hold(total);
    setTouchState(true);
    WaitForCelebration(QueueCelebration(winType::FreeSpinsOver, total, PopUpPriority::Normal));
}

void PWFGenericSlotMachine::AddBigWinPopup(Coins win) {
    bigWinPopupPending_ = false;
    HUD::GetInstance().SetHomeButtonStatus(true);
    const bool isQueued = QueueCelebration(winType::BigWin, win, PopUpPriority::High);
    ShareBigWinInBackground();
    Analytics::TrackBigWinAchieved(dataManager_->GetBetAmountPerLine(), win);

    auto& centre = TSYNotificationCenter::sharedNotificationCenter();
    // The observers must be in place before WaitForCelebration. If the popup was refused, that
    // call settles at once and EndCelebration removes them; added afterwards, they would stay
    // behind.
    centre.addObserver(this, &PWFGenericSlotMachine::StartDoubleOrNothing, notification::kStartDoubleOrNothing);
    centre.addObserver(this, &PWFGenericSlotMachine::SkipDoubleOrNothing, notification::kSkipDoubleOrNothing);
    WaitForCelebration(isQueued);
}

void PWFGenericSlotMachine::WaitForCelebration(bool isQueued) {
    // Set even when the popup was refused, because SettleCelebration clears it again straight
    // away.
    isCelebrationQueued_ = true;
    machineState_ = MachineState::WaitingForPopUp;
    if (!isQueued) SettleCelebration();
}

// The held win becomes the card game's stake, and the card game credits what comes of it and clears the big win's
// flags when it closes. A full screen stack pays the win as if it had been collected.
void PWFGenericSlotMachine::StartDoubleOrNothing() {
    const auto cardGame = engine::MakeRef<DoubleOrNothingScreen>(wallet_.Held());
    if (!TSYScreenManager::GetInstance().AddScreen(cardGame)) {
        GameUtil::GetInstance().doubleOrNothingOpen = false;
        return SettleCelebration();
    }
    // Staked only once the screen has been accepted. On the failure path above the coins must
    // still be held, or SettleCelebration would have nothing to release.
    wallet_.Stake();
    EndCelebration();
    UnlockButtons();
    Resume();
}

void PWFGenericSlotMachine::SkipDoubleOrNothing() {
    // The front popup may be a different one, or the queue may be empty when
    // ResumeIfNobodyCanAnswer calls, so only a win popup is removed.
    if (FrontPopUpId() == PopUpId::WinAnimation) PopUpManager::GetInstance().removePopUp();
    SettleCelebration();
}

void PWFGenericSlotMachine::SettleCelebration() {
    MachineFlowFlags& flow = GameUtil::GetInstance().flow;
    flow.doubleOrNothingSettled = true;
    flow.bigWinPending = false;
    CollectWin();
    // This must come before Resume, which does nothing while bigWinPopupPending_ is set.
    EndCelebration();
    UnlockButtons();
    Resume();
}

void PWFGenericSlotMachine::CollectWin() {
    wallet_.Release();
    UserData::GetInstance().SetSpinResult();
    UpdateCoinCounterRate();
}

void PWFGenericSlotMachine::EndCelebration() {
    bigWinPopupPending_ = isCelebrationQueued_ = false;
    StopObserving(notification::kStartDoubleOrNothing);
    StopObserving(notification::kSkipDoubleOrNothing);
}

// The statistics are counted here and not in PushPickGame, so the way through AnswerPickGameNotice
// opens the game without adding to them.
void PWFGenericSlotMachine::DoBonusAction() {
    Analytics::TrackBonusGameAchieved(dataManager_->GetBetAmountPerLine());
    UserData::GetInstance().IncrementBonusRounds(1);
    PushPickGame();
}

void PWFGenericSlotMachine::PushPickGame() {
    // AnswerPickGameResult switches this off again.
    HUD::GetInstance().BonusGameActive(true);
    TSYScreenManager::GetInstance().AddScreen(
        GameUtil::LoadMiniGame(GameUtil::GetInstance().GetMachineID(), dataManager_->GetBetAmountPerLine()));
}

}  // namespace quorvel
