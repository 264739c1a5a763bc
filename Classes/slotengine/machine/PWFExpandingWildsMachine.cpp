/*
 * Evaluates each spin twice, once as it landed and once with its wild reels expanded, and pays the
 * expanded result. The hooks around the base evaluation swap the grids, so the reels still stop on
 * the landed symbols. When the reels are done, the two wins decide whether tall wilds slide in;
 * Update then frees the buttons once they have settled, and the next spin rolls them back.
 */
#include "slotengine/machine/PWFExpandingWildsMachine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quorvel {

using SlotEngineConstants::numCols;

namespace {

// Time to admire the wilds before the big-win popup covers them.
constexpr int kBigWinDelayFrames = 90;

}  // namespace

PWFExpandingWildsMachine::PWFExpandingWildsMachine(const std::string& machineId) : PWFGenericSlotMachine(machineId) {}

void PWFExpandingWildsMachine::LoadContent() {
    PWFGenericSlotMachine::LoadContent();
    // One for each reel, the most a spin can need; they are reused from spin to spin.
    for (int reel = 0; reel < numCols; ++reel) wildAnimations_.push_back(engine::MakeRef<ExpandingWildsAnimation>());
}

std::span<const engine::Ref<ExpandingWildsAnimation>> PWFExpandingWildsMachine::AnimationsInUse() const {
    return std::span(wildAnimations_).first(animationsInUse_);
}

void PWFExpandingWildsMachine::Spin() {
    PWFGenericSlotMachine::Spin();
    if (!isShowingWilds_) return;
    for (const auto& wild : AnimationsInUse()) {
        // Comes after the base spin, whose PreSpinGeneration resets these animations and would
        // otherwise reset the roll back too.
        if (!wild->IsRollBackAnimActive() && !wild->IsRollBackAnimComplete()) wild->RollBackAnimation();
    }
}

void PWFExpandingWildsMachine::PreSpinGeneration() {
    for (const auto& wild : AnimationsInUse()) wild->ResetAnimation();
}

void PWFExpandingWildsMachine::PreEvaluation() {
    // This uses up the line multipliers of a free spin: the expanded grid, which is the one paid, goes without them.
    landedResult_ =
        evaluator_->EvaluateState(spinGrid_, dataManager_->GetBetLines(), dataManager_->GetBetAmountPerLine());
    // Kept for PostEvaluation, since the base evaluates whatever spinGrid_ holds next.
    landedGrid_ = spinGrid_;
    MarkColumnsWithWilds();
    spinGrid_ = ExpandWilds(landedGrid_);
}

void PWFExpandingWildsMachine::MarkColumnsWithWilds() {
    for (int reel = 0; reel < numCols; ++reel) {
        wildColumns_[reel] = ReelShows(spinGrid_, reel, SlotEngineConstants::symWild);
    }
}

void PWFExpandingWildsMachine::PostEvaluation() {
    spinGrid_ = landedGrid_;
}

void PWFExpandingWildsMachine::SpinCompleted() {
    animationsInUse_ = 0;
    engine::Log("PWFExpandingWildsMachine::SpinCompleted");
    // Equal wins show no wilds: 100 landed and 100 expanded leaves the reels bare, 100 and 250
    // covers them. The count must be 0 by now, as the start adds to it.
    if (currentResult_->totalWin > landedResult_->totalWin) StartWildAnimations();
    PWFGenericSlotMachine::SpinCompleted();
    // Last, since the completion releases the buttons.
    if (isWildAnimating_) LockButtons();
}

void PWFExpandingWildsMachine::StartWildAnimations() {
    const ReelGeometry geometry = reels_->GetGeometry();
    for (int reel = 0; reel < numCols; ++reel) {
        if (!wildColumns_[reel]) continue;
        // Animations are taken from the front whatever the reel: wilds on reels 1 and 3 use
        // animations 0 and 1, which keeps AnimationsInUse one unbroken run.
        ExpandingWildsAnimation& wild = *wildAnimations_[animationsInUse_++];
        const engine::Point top = geometry.CentreOf(0, reel);
        wild.ResetAnimation();
        wild.StartAnimation(top.x, top.y, geometry.cell.height, geometry.cell.width);
        wild.SetWildAnimationStatus(true);
    }
    isWildAnimating_ = isShowingWilds_ = true;
    bigWinPopupDelay_ = kBigWinDelayFrames;
}

void PWFExpandingWildsMachine::Update(std::int64_t time) {
    PWFGenericSlotMachine::Update(time);
    UpdateWildAnimations();
    // The base update opens the popup once the delay is spent, so the delay runs only while a
    // popup is pending.
    if (IsBigWinPopupPending() && bigWinPopupDelay_ > 0) --bigWinPopupDelay_;
}

void PWFExpandingWildsMachine::UpdateWildAnimations() {
    const auto wilds = AnimationsInUse();
    const auto isGrowing = [](const auto& wild) { return wild->IsWildAnimationInProgress(); };
    // The buttons wait for the last wild to stop growing and for a pending big-win popup to open.
    if (isWildAnimating_ && !IsBigWinPopupPending() && std::none_of(wilds.begin(), wilds.end(), isGrowing)) {
        isWildAnimating_ = false;
        UnlockButtons();
    }

    const auto isGone = [](const auto& wild) { return wild->IsRollBackAnimComplete(); };
    // Also true for an empty run, so the flag is cleared when a new completion has set the count
    // to 0 before the old wilds were gone.
    if (isShowingWilds_ && std::all_of(wilds.begin(), wilds.end(), isGone)) {
        for (const auto& wild : wilds) wild->ResetAnimation();
        isShowingWilds_ = false;
    }
}

void PWFExpandingWildsMachine::Draw() {
    PWFGenericSlotMachine::Draw();
    if (!isShowingWilds_) return;
    for (const auto& wild : AnimationsInUse()) wild->Draw();
}

}  // namespace quorvel
