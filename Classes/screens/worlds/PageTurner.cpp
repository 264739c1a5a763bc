/*
 * Keeps a target page and a camera position, and slides the second towards the first. An arrow's
 * release changes page_ through RotateWorld, and each Update then moves cameraX_ closer, so a
 * slide lasts as long as the two differ. The page's position also goes to GameUtil, from which the
 * next PageTurner starts.
 */
#include "screens/worlds/PageTurner.h"

#include <algorithm>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"

namespace vodezeri {
namespace {

constexpr int kSlideStep = 20;

void SetCameraX(int x) {
    tessaly::EngineUtils::GetInstance().setCameraX(static_cast<float>(x));
}

}  // namespace

// The other team, whose page was the last one left, may have had more of them.
PageTurner::PageTurner(int pages)
    : pages_(std::max(pages, 1)),
      page_(std::clamp(GameUtil::GetInstance().GetWorldCameraX() / kPageWidth, 0, pages_ - 1)),
      cameraX_(page_ * kPageWidth) {
    right_.Sprite().SetRotation(180);
    SetCameraX(cameraX_);
}

PageTurner::~PageTurner() {
    SetCameraX(0);
}

void PageTurner::RotateWorld(int direction) {
    page_ += direction;
    GameUtil::GetInstance().SetWorldCameraX(page_ * kPageWidth);
}

void PageTurner::Update() {
    if (!IsMoving()) return;
    // The clamp shortens the last step, so the camera lands exactly on the page. One page of 480
    // takes 24 updates of 20.
    cameraX_ += std::clamp(page_ * kPageWidth - cameraX_, -kSlideStep, kSlideStep);
    SetCameraX(cameraX_);
}

void PageTurner::Draw() {
    if (HasPageLeft()) left_.Draw();
    if (HasPageRight()) right_.Draw();
}

void PageTurner::HandleTouchAt(int x, int y) {
    // No new press starts during a slide.
    if (IsMoving()) return;
    if (HasPageLeft()) left_.Press(x, y);
    if (HasPageRight()) right_.Press(x, y);
}

void PageTurner::HandleMoveAt(int x, int y) {
    left_.Move(x, y);
    right_.Move(x, y);
}

void PageTurner::HandleEndAt(int x, int y) {
    if (left_.Release(x, y)) RotateWorld(-1);
    if (right_.Release(x, y)) RotateWorld(1);
}

}  // namespace vodezeri
