#pragma once

#include "screens/widgets/PushButton.h"

namespace vodezeri {

// World selection's two arrows, and the camera that slides from page to page. The page is remembered from one visit
// to the next. The sheet "world" must be loaded.
class PageTurner {
public:
    static constexpr int kPageWidth = 480;

    explicit PageTurner(int pages);
    // Leaves the camera at 0 for the next screen.
    ~PageTurner();
    PageTurner(const PageTurner&) = delete;
    PageTurner& operator=(const PageTurner&) = delete;

    void Update();
    void Draw();
    void HandleTouchAt(int x, int y);
    void HandleMoveAt(int x, int y);
    void HandleEndAt(int x, int y);

    // One page to the left (-1) or to the right (1).
    void RotateWorld(int direction);

private:
    bool HasPageLeft() const { return page_ > 0; }
    bool HasPageRight() const { return page_ + 1 < pages_; }
    bool IsMoving() const { return cameraX_ != page_ * kPageWidth; }

    static constexpr ButtonLook kArrow = ButtonLook{"world/arrow", "world/arrowTouch"}.Silent();

    PushButton left_{kArrow, {34, 160}};
    PushButton right_{kArrow, {447, 160}};
    int pages_;
    int page_;  // from 0
    int cameraX_;
};

}  // namespace vodezeri
