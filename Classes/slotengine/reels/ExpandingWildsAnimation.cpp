/*
 * Slides a tall wild over a reel, plays it there and later slides it out of the bottom, drawing
 * inside a clipping rectangle. StartAnimation and RollBackAnimation both go through Slide, whose
 * tween passes heights to MoveTo and calls a finishing method at the end. The first slide ends in
 * StartWildAnimation, which reveals the wild, and the second in EndRollBack. Callers follow the
 * progress through the flags, and ResetAnimation clears them for another run.
 */
#include "slotengine/reels/ExpandingWildsAnimation.h"

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Tweens/Tweener.h"

namespace quorvel {

using tessaly::EngineUtils;
using tessaly::Tweener;
using vodezeri::GameUtil;

namespace {

constexpr int kSlideInFrames = 40;
constexpr int kRollBackFrames = 20;
constexpr float kBelowScreen = -150;
constexpr float kWildSpeed = 0.3f;

}  // namespace

ExpandingWildsAnimation::ExpandingWildsAnimation()
    : sheet_("ExpandingWild"), background_("ExpandingWild/ExpandingWildBg") {}

void ExpandingWildsAnimation::StartAnimation(float x, float y, float cellHeight, float cellWidth) {
    // One cell down from the top cell is the middle of three rows: with y at 500 and cells 100
    // high, the centre is at 400.
    centre_ = {x, y - cellHeight};
    cell_ = {cellWidth, cellHeight};
    const float above = centre_.y + EngineUtils::GetInstance().screenHeight;
    background_.SetCenter(x, above);
    Slide(above, centre_.y, kSlideInFrames, &ExpandingWildsAnimation::StartWildAnimation);
}

void ExpandingWildsAnimation::StartWildAnimation() {
    wild_.PlayAnimationWithName("ExpandingWild/Wildanim", kWildSpeed);
    wild_.SetCenter(centre_);
    background_.SetCenter(centre_);
    isWildShown_ = true;
    isInProgress_ = false;
}

void ExpandingWildsAnimation::RollBackAnimation() {
    isRollBackActive_ = true;
    isRollBackComplete_ = false;
    // The slide starts from the current height, so a roll-back during the way down does not jump.
    Slide(background_.GetCenterY(), kBelowScreen, kRollBackFrames, &ExpandingWildsAnimation::EndRollBack);
}

void ExpandingWildsAnimation::EndRollBack() {
    isRollBackActive_ = false;
    isRollBackComplete_ = true;
}

void ExpandingWildsAnimation::ResetAnimation() {
    isInProgress_ = isWildShown_ = isRollBackActive_ = isRollBackComplete_ = false;
}

void ExpandingWildsAnimation::Slide(float from, float to, int frames, void (ExpandingWildsAnimation::*finish)()) {
    // An older slide must go first, or its tween would go on moving the pictures and could call
    // its finishing method during the new one.
    Tweener::RemoveTweensInAScreen(this);
    Tweener::AddTween(tessaly::kTweenEaseNone, from, to, frames, this, finish, &ExpandingWildsAnimation::MoveTo);
}

void ExpandingWildsAnimation::MoveTo(engine::Object* boxedY) {
    const auto y = static_cast<float>(engine_extensions::Unbox<double>(boxedY));
    background_.SetCenterY(y);
    wild_.SetCenterY(y);
}

void ExpandingWildsAnimation::Draw() {
    const auto [x, y] = centre_;
    const auto [width, height] = cell_;
    if (EngineUtils::GetInstance().getIsIPad()) {
        GameUtil::EnableClippingInRect(x - width, y - 0.5f * height, 9 * width, 6 * height);
    } else {
        // Three cells high around the centre: a centre of 400 and cells of 100 give 250 to 550.
        GameUtil::EnableClippingInRect(x - width / 2, y - 1.5f * height, 2 * width, 3 * height);
    }
    background_.Draw();
    if (isWildShown_) wild_.Draw();
    // Without this the rectangle would also cut whatever is drawn next.
    GameUtil::DisableClipping();
}

}  // namespace quorvel
