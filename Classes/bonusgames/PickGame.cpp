/*
 * Runs what the pick games have in common: dealing payouts, keeping the total and settling it
 * through popups. A derived game builds its scene, calls SetUpRound for a round, adds wins with
 * AddToTotal and ends in ShowPopUp, while FinishUpdate has to run each frame to retry the result
 * popup and roll the shown total. The constructor takes the popup delegator's role and LoadContent
 * hooks into the reset and the winnings count; UnloadContent gives these back. What is still owed
 * follows from running_ and result_.
 */
#include "bonusgames/PickGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "engine/core/Random.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "popups/Sharing.h"
#include "popups/pickgames/MiniGameTutorialPopUp.h"
#include "screens/ScreenActions.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

using tessaly::PopUpManager;
using Analytics = tessaly::QuorvelAnalyticsManager;

namespace {

// The last round that the game data holds payouts for, counted from 0.
constexpr int kLastPayoutRound = 3;
// The shown total reaches a new total in about this many frames.
constexpr double kRollFrames = 60.0;
constexpr char kResultFeed[] = "f_2";
constexpr int kResultKind = 1;

}  // namespace

// One pass keeps the three largest values in order, moving the lower ones down. With 5, 3, 5, 1, 0
// it holds 5, 5, 3 at the end; since the first two are equal, the result becomes 5, 3, 0, and the
// payout of 3 counts as the second prize.
TopPayouts HighestPayoutsOf(std::span<const int> payouts) {
    TopPayouts top;
    for (const int payout : payouts) {
        if (payout > top.highest) {
            top = {payout, top.highest, top.second};
        } else if (payout > top.second) {
            top.third = std::exchange(top.second, payout);
        } else if (payout > top.third) {
            top.third = payout;
        }
    }
    if (top.highest == top.second) top = {top.highest, top.third, 0};
    return top;
}

int TierOf(int winState, const TopPayouts& top) {
    // Zero is tested first, because top.second is 0 as well when a round has a single prize.
    if (winState == 0) return 0;
    if (winState == top.second) return 2;
    return winState == top.highest ? 3 : 1;
}

PickGame::PickGame(int betPerLine, Look look)
    : look_(std::move(look)), betPerLine_(betPerLine), message_(look_.firstMessage) {
    PopUpManager& popUps = PopUpManager::GetInstance();
    // Held weakly, so it may be gone by the time an answer is passed on to it.
    previousDelegator_ = popUps.getDelegator();
    popUps.setDelegator(this);
}

std::string PickGame::PetFrame(const std::string& name) const {
    return Frame(GameUtil::GetInstance().GetPetID() + "/" + name);
}

void PickGame::LoadContent() {
    TSYGameScreen::LoadContent();
    UseSheet(look_.sheet);
    font_ = tessaly::TSYFontManager(look_.font);
    HUD& hud = HUD::GetInstance();
    hud.SetHomeButtonStatus(false);
    hud.setIsSpinning(look_.blocksHud);
    GameUtil& run = GameUtil::GetInstance();
    // The hooks found here are kept and called after this game's own, so what was registered
    // before still runs.
    previousReset_ = std::exchange(run.beforeReset, {this, &PickGame::PayBeforeReset});
    previousCount_ = std::exchange(run.countWinnings, {this, &PickGame::CountWinnings});
    BuildScene();
    QueueTutorial();
}

void PickGame::QueueTutorial() {
    auto tutorial = engine::MakeRef<MiniGameTutorialPopUp>(look_.rightPicture, look_.wrongPicture, look_.tutorialText);
    // Without room for it, the game starts at once rather than wait for an answer that never comes.
    if (!PopUpManager::GetInstance().addPopUp(tutorial, tessaly::PopUpPriority::Normal)) OnTutorialClosed();
}

void PickGame::UnloadContent() {
    GameUtil& run = GameUtil::GetInstance();
    // Each hook is put back only while it still points at this game; one that was set later stays.
    if (run.beforeReset.Target() == this) run.beforeReset = std::move(previousReset_);
    if (run.countWinnings.Target() == this) run.countWinnings = std::move(previousCount_);
    MachineFlowFlags& flow = run.flow;
    flow.bonusGameSettled = true;
    ReleaseScene();
    HUD& hud = HUD::GetInstance();
    hud.SetHomeButtonStatus(true);
    hud.setIsSpinning(false);
    // A loading screen that a sign-in started may have taken the role since.
    PopUpManager& popUps = PopUpManager::GetInstance();
    if (popUps.getDelegator().get() == this) popUps.setDelegator(previousDelegator_.get());
    font_ = {};
    hud.BonusGameActive(false);
    flow.reloadCoins = true;
}

int PickGame::GetPayoutFor(int pick) const {
    const auto payouts = GameData::GetInstance().GetBonusGamePayoutsArray(GameUtil::GetInstance().GetMachineID(),
                                                                          std::min(round_, kLastPayoutRound));
    return pick < std::ssize(payouts) ? payouts[pick] : 0;
}

void PickGame::GetHighestPayouts() {
    std::array<int, kPicks> payouts{};
    for (int i = 0; i < kPicks; ++i) payouts[i] = GetPayoutFor(i);
    top_ = HighestPayoutsOf(payouts);
}

void PickGame::SetUpRound() {
    GetHighestPayouts();
    for (int i = 0; i < kPicks; ++i) PickAt(i).SetWinState(GetPayoutFor(i));
    // Only the win states are shuffled, so the amounts have to be worked out afterwards. A state
    // of 20 at 5 coins a line gives 100.
    ShuffleWinState();
    for (int i = 0; i < kPicks; ++i) PickAt(i).setWinAmount(Coins{PickAt(i).GetWinState()} * betPerLine_);
}

void PickGame::ShuffleWinState() {
    for (int i = 0; i < kPicks; ++i) {
        // The mask gives 0 to 3, so the fifth pick always trades with one of the others, while an
        // earlier one may draw itself and stay. Swapping only moves the payouts about; none is
        // lost or doubled.
        const int j = static_cast<int>(engine::random::NextSystem() & 3);
        const int state = PickAt(i).GetWinState();
        PickAt(i).SetWinState(PickAt(j).GetWinState());
        PickAt(j).SetWinState(state);
    }
    // The frames follow the final states, so this waits until all swaps are done. It also needs
    // top_, which GetHighestPayouts fills.
    for (int i = 0; i < kPicks; ++i) PickAt(i).SetFrame(TierOf(PickAt(i).GetWinState(), top_));
}

int PickGame::FirstHighestPick(int made) {
    for (int i = 0; i < kPicks; ++i) {
        if (i != made && PickAt(i).GetWinState() == top_.highest) return i;
    }
    // Reached only when the pick made is the sole holder of the highest payout; in an all-empty
    // round the loop has already matched 0 with 0.
    return made == 0 ? 1 : 0;
}

void PickGame::EndWithEmptyPick() {
    message_ = "game over!";
    gameOver_ = true;
}

void PickGame::ShowPopUp() {
    const std::string& machine = GameUtil::GetInstance().GetMachineID();
    Analytics::TrackBonusGameCompleted(betPerLine_, total_, round_);
    Analytics::TrackEconomySourceBonusgameFree(total_, machine);
    BeforeResult();
    // From here on the popup holds the debt: with running_ false and result_ set, Unpaid and
    // PayBeforeReset ask the result and no longer use total_.
    running_ = false;
    result_ = engine::MakeRef<SwashbucklingResultPopUp>(kResultKind);
    result_->SetScore(total_, true);
    GameData::GetInstance().SetCoinForFeed(total_);
    QueuePendingResult();
}

// A full queue takes the result once one of the popups in front has gone, so the win is never lost.
void PickGame::QueuePendingResult() {
    // FinishUpdate calls this each frame; resultQueued_ keeps the popup from being added again
    // once it is in.
    if (result_ && !resultQueued_) {
        resultQueued_ = PopUpManager::GetInstance().addPopUp(result_, tessaly::PopUpPriority::Normal);
    }
}

Coins PickGame::Unpaid() const {
    if (result_) return result_->Unpaid();
    return running_ ? total_ : 0;
}

void PickGame::CountWinnings(Winnings& winnings) const {
    winnings.coins += Unpaid();
    previousCount_(winnings);
}

// A reset takes the game away without the player's word. It pays what the game has won, once, and the game stops.
void PickGame::PayBeforeReset() {
    // Without a result, running_ is cleared in the same test that reads it, so a second reset adds
    // nothing.
    if (result_) {
        result_->Credit();
    } else if (std::exchange(running_, false) && total_ > 0) {
        UserData::GetInstance().AddCoins(total_);
    }
    previousReset_();
}

void PickGame::PopUpCallback(int popUpId, int code) {
    const auto id = static_cast<PopUpId>(popUpId);
    const auto answer = static_cast<Answer>(code);
    switch (id) {
        case PopUpId::SwashbucklingResult: return AnswerResult(answer);
        case PopUpId::AchievementUnlocked:
            if (answer == Answer::CollectAchievement) AnswerCommonPopUp(id, answer);
            return;
        case PopUpId::FBLogin:
            if (answer == Answer::StayGuest) ExitScreen();
            return AnswerCommonPopUp(id, answer);
        case PopUpId::MiniGameTutorial:
            if (answer != Answer::None) CloseTutorial();
            return;
        default: break;
    }
    if (auto* previous = previousDelegator_.get()) previous->PopUpCallback(popUpId, code);
}

void PickGame::AnswerResult(Answer answer) {
    if (answer != Answer::ContinueAfterResult && answer != Answer::ShareResult) return;
    result_ = nullptr;  // its button has credited it
    PopUpManager::GetInstance().removePopUp();
    // Continue leaves at once. A share leaves only if the call returns true; otherwise the screen
    // stays until a later answer, such as StayGuest, ends it.
    if (answer == Answer::ContinueAfterResult || PublishFeedOrOfferLogin(kResultFeed)) ExitScreen();
}

void PickGame::CloseTutorial() {
    PopUpManager::GetInstance().removePopUp();
    OnTutorialClosed();
}

void PickGame::HandleBackButton() {
    switch (FrontPopUpId()) {
        case PopUpId::FBLogin:
            // Goes through PopUpCallback so that the screen is left as well as the popup answered.
            return PopUpCallback(static_cast<int>(PopUpId::FBLogin), static_cast<int>(Answer::StayGuest));
        case PopUpId::MiniGameTutorial: return CloseTutorial();
        case PopUpId::AchievementUnlocked:
            return AnswerCommonPopUp(PopUpId::AchievementUnlocked, Answer::CollectAchievement);
        default: break;
    }
}

void PickGame::FinishUpdate() {
    QueuePendingResult();
    RollTotal();
    HUD::GetInstance().Update();
}

void PickGame::RollTotal() {
    if (shownTotal_ == total_) {
        rollStep_ = 0;
        return;
    }
    if (rollStep_ == 0) {
        // The step is fixed when a roll begins and kept until it arrives, even if the total
        // changes meanwhile. From 0 to 125 it is 125 / 60, cut to 2; the 63rd frame reaches 126,
        // which is set back to 125. A difference under 60 would give 0 and never move, hence the
        // minimum of 1.
        rollStep_ =
            std::max<Coins>(1, static_cast<Coins>(std::abs(static_cast<double>(total_ - shownTotal_) / kRollFrames)));
    }
    const bool rising = total_ > shownTotal_;
    shownTotal_ += rising ? rollStep_ : -rollStep_;
    if (rising ? shownTotal_ >= total_ : shownTotal_ <= total_) {
        shownTotal_ = total_;
        rollStep_ = 0;
    }
}

void PickGame::DrawTotal(engine::Point centre) {
    font_.DrawCentredOn(centre, std::to_string(shownTotal_));
}

void PickGame::DrawMessage(engine::Point centre) {
    font_.DrawCentredOn(centre, message_);
}

int PickGame::PickReleasedAt(int x, int y) {
    for (int i = 0; i < kPicks; ++i) {
        if (PickAt(i).HandleTouchEndAtX(x, y)) return i;
    }
    return -1;
}

void PickGame::OfferTouchToPicks(int x, int y) {
    for (int i = 0; i < kPicks; ++i) PickAt(i).HandleTouchAtX(x, y);
}

void PickGame::OfferMoveToPicks(int x, int y) {
    for (int i = 0; i < kPicks; ++i) PickAt(i).HandleTouchMoveAtX(x, y);
}

}  // namespace vodezeri
