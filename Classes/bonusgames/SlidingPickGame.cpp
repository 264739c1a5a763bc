/*
 * Takes a round through picking, reveal, pause and slide by means of a few flags. Update moves the
 * slide first, then calls WatchPicks until the derived game calls StartReveal, then Pause until
 * its count is full. The reset for the next round happens as the slide begins, so WatchPicks
 * already runs while the scene moves. The slide is stepped even after the game has stopped
 * running.
 */
#include "bonusgames/SlidingPickGame.h"

#include <utility>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

namespace {

constexpr float kLayoutHeight = 320;

void SetCameraX(float x) {
    tessaly::EngineUtils::GetInstance().setCameraX(x);
}

}  // namespace

SlidingPickGame::SlidingPickGame(int betPerLine, Look look, const Slide& slide)
    : PickGame(betPerLine, std::move(look)), slide_(slide) {}

void SlidingPickGame::UnloadContent() {
    PickGame::UnloadContent();
    SetCameraX(0);
    tessaly::EngineUtils::GetInstance().setCameraY(0);
}

void SlidingPickGame::Update(std::int64_t /*time*/) {
    if (sliding_) StepSlide();
    if (IsRunning()) {
        if (!revealed_) WatchPicks();
        if (revealed_ && !sliding_) Pause();
    }
    FinishUpdate();
}

void SlidingPickGame::StepSlide() {
    const float factor = tessaly::EngineUtils::GetInstance().getResolutionHandler();
    // The offset is cut to a whole number each frame: a step of 2.5 moves it by 2, and a step
    // below 1 would not move it at all.
    slideOffset_ = static_cast<int>(static_cast<float>(slideOffset_) + factor * slide_.speed);
    if (slideOffset_ >= slide_.end) {
        sliding_ = false;
        OnSlideEnd();
        SetCameraX(0);
    }
    OnSlide(slideOffset_);
}

// A win slides on to the next round, or to the result after the last; an empty pick ends the game where it is.
void SlidingPickGame::Pause() {
    StepReveal();
    // With pauseFrames at 60, the first 59 calls return here and the 60th goes on.
    if (++pauseCounter_ < slide_.pauseFrames) return;
    if (IsGameOver()) return ShowPopUp();
    sliding_ = true;
    if (Round() < kPickRounds - 1) {
        NextRound();
        ResetScreen();
    } else {
        ShowPopUp();
    }
    ClearReveal();
}

void SlidingPickGame::ResetScreen() {
    picked_ = counted_ = revealed_ = false;
    pauseCounter_ = slideOffset_ = 0;
}

bool SlidingPickGame::CountOnce(Coins amount) {
    if (std::exchange(counted_, true)) return false;
    AddToTotal(amount);
    return true;
}

void SlidingPickGame::Draw() {
    if (sliding_) {
        GameUtil::EnableClippingInRect(slide_.clipX, 0, slide_.clipWidth, kLayoutHeight);
        SetCameraX(static_cast<float>(slideOffset_));
        DrawScene();
        // Once the offset equals secondOffset, this copy is drawn with the camera at 0, just where
        // the still scene stands.
        SetCameraX(static_cast<float>(slideOffset_ - slide_.secondOffset));
        DrawScene();
        SetCameraX(0);  // for what is drawn after the scene
        GameUtil::DisableClipping();
    } else {
        DrawScene();
    }
    DrawFront();
}

void SlidingPickGame::HandleTouchAtX(int x, int y) {
    if (sliding_) return;
    if (!picked_) OfferTouchToPicks(x, y);
    HUD::GetInstance().HandleTouchAtX(x, y);
}

void SlidingPickGame::HandleTouchMoveAtX(int x, int y) {
    if (sliding_) return;
    OfferMoveToPicks(x, y);
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
}

// One release makes one pick, and only while none is made.
void SlidingPickGame::HandleTouchEndAtX(int x, int y) {
    if (sliding_) return;
    if (const int pick = picked_ ? -1 : PickReleasedAt(x, y); pick >= 0) {
        OnPicked(pick);
        // Cleared after OnPicked, so a message set there would not show.
        SetMessage("");
        picked_ = true;
    }
    HUD::GetInstance().HandleTouchEndAtX(x, y);
}

}  // namespace vodezeri
