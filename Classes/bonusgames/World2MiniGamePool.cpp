/*
 * Takes a pool through dip, hold, catch and rest, timed by the frame numbers of its two
 * animations. Open starts the dip, UpdateDip holds the float down and then runs the dip backwards,
 * Update brings up the catch on the way back, and UpdateCatch stops both animations. The flags set
 * on the way tell the game how far the pool has come, and also decide what Draw shows.
 */
#include "bonusgames/World2MiniGamePool.h"

#include <array>
#include <utility>

#include "engine/audio/AudioEngine.h"

namespace vodezeri {

namespace {

constexpr float kRippleSpeed = 0.01f;
constexpr float kDipSpeed = 0.2f;
constexpr float kPrizeSpeed = 0.2f;
constexpr engine::Point kRippleOffset{10, 13};  // from the dip's centre x and its y
constexpr engine::Point kCoverOffset{-5, 5};    // from the ripple's centre
constexpr float kTouchExtraY = 20;
constexpr float kCoverRise = 12;
constexpr float kRippleRise = 14;
constexpr float kAmountRise = 10;
// The float is down at this frame of the dip, and this one on its way back brings up the catch.
constexpr int kDownFrame = 4;
constexpr int kCatchFrame = 3;
constexpr int kCaughtFrame = 4;  // of the prize
constexpr int kHoldFrames = 20;
constexpr float kFade = 0.015f;

}  // namespace

World2MiniGamePool::World2MiniGamePool(engine::Point centre) {
    dip_.PlayAnimationWithName("world2minigame/dip", kDipSpeed);
    dip_.SetCenter(centre);
    dip_.Pause();
    ripple_.PlayAnimationWithName("world2minigame/ripple", kRippleSpeed);
    // Placing is a chain: the ripple hangs on the dip, the cover on the ripple, and SetFrame
    // centres the prize on the dip. The dip must therefore be placed first.
    ripple_.SetCenter(dip_.GetCenterX() + kRippleOffset.x, dip_.GetY() + kRippleOffset.y);
    ripple_.SetObjectLayer(1);
    SetFrame(0);
    cover_ = Sprite("world2minigame/cover", ripple_.GetCenter() + kCoverOffset);
    cover_.SetTouchExtraOffsetY(kTouchExtraY);
    ResetPool();
}

void World2MiniGamePool::ResetPool() {
    ResetPayout();
    dipping_ = fishShown_ = selected_ = fishingComplete_ = animComplete_ = showCoin_ = false;
    holdCounter_ = 0;
    // A catch leaves the dip running backwards, and the next one must run forwards to go down.
    dip_.SetAnimReverse(false);
    dip_.SetAlpha(1);
    ShowBlueAmount();
}

void World2MiniGamePool::SetFrame(int tier) {
    static constexpr std::array<const char*, 4> kPrizes{"boot", "red", "yellow", "green"};
    // Tiers run from 0 to 3, and at() throws for others.
    prize_.PlayAnimationWithName(std::string("world2minigame/") + kPrizes.at(tier), kPrizeSpeed);
    prize_.SetCenter(dip_.GetCenter());
    prize_.Pause();
}

void World2MiniGamePool::SetScale(float scale) {
    for (Sprite* sprite : {&ripple_, &dip_, &prize_, &cover_}) sprite->SetScaleFromCenter(scale);
    // These moves add up, so a second call would shift the cover and ripple again. ResetPool does
    // not undo them.
    cover_.MoveY(kCoverRise);
    ripple_.MoveY(kRippleRise);
}

void World2MiniGamePool::Update() {
    if (dipping_) return UpdateDip();
    if (!fishShown_) {
        // An untouched pool gets here too, but its dip is not reversed, so nothing happens.
        if (dip_.GetAnimReverse() && dip_.GetFrame() == kCatchFrame) {
            engine::AudioEngine::GetInstance().PlayEffect("Fishing.wav");
            fishShown_ = fishingComplete_ = true;
            prize_.UnPause();
        }
        return;
    }
    UpdateCatch();
}

// The float goes down, and stays down for the hold.
void World2MiniGamePool::UpdateDip() {
    if (dip_.GetFrame() != kDownFrame) return;
    // Pausing on the down frame keeps the test above true while the count runs. The count is 0 on
    // the first call there and 20 on the 21st, which sends the float up.
    if (holdCounter_ == 0) dip_.Pause();
    if (holdCounter_ >= kHoldFrames) {
        dipping_ = false;
        dip_.SetAnimReverse(true);
        dip_.UnPause();
        prize_.UnPause();
    }
    ++holdCounter_;
}

void World2MiniGamePool::UpdateCatch() {
    if (prize_.GetFrame() == kCaughtFrame) {
        prize_.Pause();
        animComplete_ = true;
    }
    // The reversed dip is stopped at its first frame, where the float is at rest.
    if (dip_.GetFrame() == 0) dip_.Pause();
}

void World2MiniGamePool::Draw() {
    ripple_.Draw();
    if (selected_) {
        dip_.Draw();
        if (fishingComplete_) cover_.Draw();
        if (fishShown_) {
            prize_.Draw();
            if (HoldsPrize()) {
                DrawAmountOnRipple(true);
                PlayLeadMusicOnce();
            }
        }
    }
    if (showCoin_) {
        if (HoldsPrize()) {
            DrawAmountOnRipple(false);
        } else {
            cover_.Draw();
        }
    }
    if (fishingComplete_) {
        // The fade advances with each Draw, not with Update. The prize stays one step fainter than
        // the float: after the first pass they are at 0.97 and 0.985.
        dip_.SetAlpha(dip_.GetAlpha() - kFade);
        prize_.SetAlpha(dip_.GetAlpha() - kFade);
    }
}

void World2MiniGamePool::DrawAmountOnRipple(bool gold) {
    DrawAmount(ripple_.GetCenter() + engine::Point{0, kAmountRise}, gold);
}

void World2MiniGamePool::Open() {
    dipping_ = true;
    dip_.UnPause();
}

}  // namespace vodezeri
