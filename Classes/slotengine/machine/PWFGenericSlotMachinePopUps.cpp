// The machine's answers to popups, and to the back button.
#include "DataManagers/GameUtil.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "popups/Sharing.h"
#include "popups/rewards/IncentivesPopUp.h"
#include "screens/ScreenActions.h"
#include "screens/WorldSelectionScreen.h"
#include "screens/hud/HUD.h"
#include "slotengine/machine/PWFGenericSlotMachine.h"

namespace quorvel {

using namespace tessaly;
using namespace vodezeri;
using Analytics = QuorvelAnalyticsManager;

namespace {

// No popup has this id at present.
constexpr auto kRetiredPopUp = static_cast<PopUpId>(14);
constexpr auto kInviteFriends = static_cast<Answer>(2);  // of the out-of-coins popup

void RemovePopUp() {
    PopUpManager::GetInstance().removePopUp();
}

// Removes the front popup, with any reward that it was there to hand out.
void CollectAndRemovePopUp() {
    // The shared handler deals with an unlocked achievement completely, so neither the incentive
    // check nor the removal below is reached for it.
    if (FrontPopUpId() == PopUpId::AchievementUnlocked) {
        return AnswerCommonPopUp(PopUpId::AchievementUnlocked, Answer::CollectAchievement);
    }
    // The cast gives null when the front popup is not an IncentivesPopUp. Such a popup is removed
    // with nothing collected, while an incentive pays out before it goes.
    if (auto* incentive = dynamic_cast<IncentivesPopUp*>(PopUpManager::GetInstance().GetFrontPopUp())) {
        incentive->Collect();
    }
    RemovePopUp();
}

// The plainest way out of each popup that the machine answers: collect and go on, but share nothing.
Answer BackAnswerOf(PopUpId id) {
    switch (id) {
        case PopUpId::FreeSpin: return Answer::BeginFreeSpins;
        case PopUpId::OutOfCoins: return Answer::Close;
        case PopUpId::Swashbuckling: return Answer::Continue;
        case PopUpId::LevelUnlocked: return Answer::CollectOnly;
        case PopUpId::WinAnimation: return Answer::WinDismissed;
        case PopUpId::AchievementUnlocked: return Answer::CollectAchievement;
        case PopUpId::FBLogin: return Answer::StayGuest;
        case PopUpId::MultipleUnlocked: return Answer::CloseUnlock;
        // None tells HandleBackButtonTouch that there is no answer to send, so it collects and
        // removes the popup itself. SwashbucklingResult ends up here too, although PopUpCallback
        // has a case for it.
        default: return Answer::None;
    }
}

}  // namespace

// With no popup in front the result is true only during free spins. Once a popup has been dealt
// with it is true in either mode.
bool PWFGenericSlotMachine::HandleBackButtonTouch() {
    const PopUpId id = FrontPopUpId();
    if (id == PopUpId::None) return isFreeSpinMode_;

    if (const Answer answer = BackAnswerOf(id); answer != Answer::None) {
        // The answer takes the same way in as one from the popup, so the state rules in the Answer
        // methods hold for the back button too. LevelUnlocked, for example, becomes CollectOnly,
        // and AnswerLevelUnlocked then resumes the machine and removes the popup.
        PopUpCallback(static_cast<int>(id), static_cast<int>(answer));
    } else {
        CollectAndRemovePopUp();
    }
    return true;
}

void PWFGenericSlotMachine::PopUpCallback(int popUpId, int code) {
    // An answer that comes while the machine is not open is dropped before it can change state,
    // coins or screens.
    if (!isOpen_) return;
    const auto id = static_cast<PopUpId>(popUpId);
    const auto answer = static_cast<Answer>(code);
    switch (id) {
        case PopUpId::FreeSpin: return AnswerFreeSpins(answer);
        case PopUpId::OutOfCoins: return AnswerOutOfCoins(answer);
        case PopUpId::Swashbuckling: return AnswerPickGameNotice(answer);
        case PopUpId::LevelUnlocked: return AnswerLevelUnlocked(answer);
        case PopUpId::SwashbucklingResult: return AnswerPickGameResult(answer);
        case PopUpId::WinAnimation: return AnswerWinAnimation(answer);
        case PopUpId::AchievementUnlocked: return AnswerAchievement(answer);
        case PopUpId::FBLogin: return AnswerFBLogin(answer);
        case PopUpId::MultipleUnlocked: return AnswerMultipleUnlocked(answer);
        default: break;
    }
    if (id != kRetiredPopUp) return;
    if (answer == Answer::Close) RemovePopUp();
    getSpinButton()->setCurrentState(SlotsButton::State::Normal);
    Resume();
}

// StartFreeSpins has switched the mode on before this popup was queued, so Resume picks
// FreeSpinPause. From there UpdateCurrentState starts the next free spin when its countdown ends.
void PWFGenericSlotMachine::AnswerFreeSpins(Answer answer) {
    if (answer == Answer::None) return;
    Resume();
    RemovePopUp();
}

// There is no Resume here: PayForSpin refused the spin before StartSpin, so no reels wait for this
// answer. Answers other than these two leave the popup where it is.
void PWFGenericSlotMachine::AnswerOutOfCoins(Answer answer) {
    if (answer == kInviteFriends) {
        GameUtil::LogGUIEvents("invite_button");
        RemovePopUp();
    } else if (answer == Answer::Close) {
        Analytics::TrackOOCPopUpClosed(dataManager_->GetBetAmountPerLine());
        RemovePopUp();
    }
}

void PWFGenericSlotMachine::AnswerPickGameNotice(Answer answer) {
    if (answer == Answer::None) return;
    Resume();
    PushPickGame();
    RemovePopUp();
}

void PWFGenericSlotMachine::AnswerPickGameResult(Answer answer) {
    // These two answers just set the machine going again. The others take the popup away and end
    // the HUD's bonus mode, which PushPickGame switched on.
    if (answer == Answer::Continue || answer == Answer::ContinueAfterResult) return Resume();
    RemovePopUp();
    HUD::GetInstance().BonusGameActive(false);
}

void PWFGenericSlotMachine::AnswerLevelUnlocked(Answer answer) {
    if (answer == Answer::CollectOnly) {
        Resume();
        RemovePopUp();
    } else if (answer == Answer::CollectAndShare) {
        if (PublishFeedOrOfferLogin("f_1")) StopForSharing();
        RemovePopUp();
        // Idle replaces the usual ShowingWins outside free spins. During free spins Resume ignores
        // the argument and goes to FreeSpinPause.
        Resume(MachineState::Idle);
    }
}

void PWFGenericSlotMachine::StopForSharing() {
    StopAutoSpin();
    // Autoplay ends in either case, but touch stays as it is while reels turn or a big win waits.
    // SpinCompleted or the end of the celebration deals with the buttons then.
    if (machineState_ == MachineState::Spinning || IsCelebrating()) return;
    setTouchState(true);
    HUD::GetInstance().setIsSpinning(false);
}

void PWFGenericSlotMachine::AnswerWinAnimation(Answer answer) {
    if (answer == Answer::WinDismissed) RemovePopUp();
    // Both ways of ending the win popup pay the held win through SettleCelebration, which also
    // resumes the machine. A timeout does so without removing a popup here.
    if (answer == Answer::WinDismissed || answer == Answer::WinTimedOut) return SettleCelebration();
    if (answer == Answer::None) UnlockButtons();
    Resume();
}

void PWFGenericSlotMachine::AnswerAchievement(Answer answer) {
    if (answer == Answer::CollectAchievement) CollectAndRemovePopUp();
    Resume();
}

void PWFGenericSlotMachine::AnswerFBLogin(Answer answer) {
    Resume();
    AnswerCommonPopUp(PopUpId::FBLogin, answer);
}

void PWFGenericSlotMachine::AnswerMultipleUnlocked(Answer answer) {
    RemovePopUp();
    HUD::GetInstance().ClearWaitingUnlockPopUp();
    // Any other answer leaves the machine open and its state untouched.
    if (answer != Answer::GoToLobby) return;

    // At once: the popups behind this one would stay live during the fade.
    Close();
    ChangeScreen<WorldSelectionScreen>();
}

// Spins go on behind some popups, so an answer may come late. It never cuts a spin short, and never leaves free spins
// idle.
void PWFGenericSlotMachine::Resume(MachineState outsideFreeSpins) {
    // A turning spin gets its next state from SpinCompleted, and a pending big win gets its own
    // from AddBigWinPopup. Overwriting the state here would break into either of them.
    if (machineState_ == MachineState::Spinning || bigWinPopupPending_) return;
    machineState_ = isFreeSpinMode_ ? MachineState::FreeSpinPause : outsideFreeSpins;
}

// A popup can also leave the queue unanswered.
void PWFGenericSlotMachine::ResumeIfNobodyCanAnswer() {
    // With an empty queue no callback can arrive, and a machine left in WaitingForPopUp would
    // stand still.
    if (PopUpManager::GetInstance().count() > 0) return;
    if (isCelebrationQueued_) {
        // A queued celebration still has its win held in the wallet. Resume alone would leave it
        // unpaid and IsCelebrating true, so this goes the way that settles it.
        SkipDoubleOrNothing();
    } else if (machineState_ == MachineState::WaitingForPopUp) {
        Resume();
    }
}

void PWFGenericSlotMachine::DropPopUps() {
    while (PopUpManager::GetInstance().count() > 0) CollectAndRemovePopUp();
}

}  // namespace quorvel
