/*
 * Slides a drawer in and out in fixed frame steps and places its rows from the panel's current
 * position and the scroll. A press is offered to the toggle, then to the subclass's content, then
 * to the rows; move and release follow whichever took it. Update has to run each frame, since it
 * advances the slide and the settling and keeps the time that the touch handlers use.
 */
#include "screens/unused/SlidingPanel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"

namespace vodezeri {
namespace {

constexpr float kHalfRowPitch = SlidingPanel::kRowPitch / 2.0f;

// Out of sight but for its top edge and the button; out, it shows 170 units above the foot of the screen.
constexpr engine::Point kHiddenCentre{240, -90};
constexpr int kVisibleRows = 2;
// A finger that moves further than this between touch and release drags and taps nothing.
constexpr int kTapSlack = 6;

float SlideStep() {
    return tessaly::EngineUtils::GetInstance().getIsHDDisplay() ? 16.0f : 14.0f;
}

}  // namespace

SlidingPanel::SlidingPanel(const std::string& background, const std::string& rim) : panel_(background, kHiddenCentre) {
    if (!rim.empty()) rim_ = tessaly::TSYBasicObject(rim, kHiddenCentre);
    Place();
}

// At rest, 0 frames left become 10; with 7 left, the 3 already run become the way back. A touch in
// progress is dropped.
void SlidingPanel::SetStatus(bool active) {
    if (active == active_) return;
    active_ = active;
    // Turning back half way takes as many frames as it has come.
    slideFramesLeft_ = kSlideFrames - slideFramesLeft_;
    ShowToggle(toggle_, active);
    ResetTouch();
}

void SlidingPanel::Place() {
    rim_.SetCenter(panel_.GetCenter());
    toggle_.Sprite().SetCenter(CentreX() + 122, Top() + 6);
}

void SlidingPanel::Update(std::int64_t time) {
    seconds_ = time / 1000;
    if (slideFramesLeft_ > 0) {
        --slideFramesLeft_;
        panel_.MoveY(active_ ? SlideStep() : -SlideStep());
    }
    Place();
    // Five rows give 3 * 88 = 264, which brings the last two into view; two or fewer give 0.
    scroll_.SetHigh(std::max(0, RowCount() - kVisibleRows) * kRowPitch);
    scroll_.Update();
}

engine::Point SlidingPanel::RowCentre(int row) const {
    // With the top at 170 and no scroll, row 0 is centred at 118 and row 1 at 30.
    return {CentreX(), Top() - kMargin - 40 + static_cast<float>(Scroll() - row * kRowPitch)};
}

bool SlidingPanel::InsideViewport(int x, int y) const {
    return std::abs(static_cast<float>(x) - CentreX()) < 150 - kMargin && y < Top() - kMargin &&
           y > Top() - kHeight + kMargin;
}

int SlidingPanel::RowAt(int x, int y) const {
    if (!InsideViewport(x, y)) return -1;
    for (int row = 0; row < RowCount(); ++row) {
        if (std::abs(static_cast<float>(y) - RowCentre(row).y) <= kHalfRowPitch) return row;
    }
    return -1;
}

void SlidingPanel::Draw() {
    panel_.Draw();
    const float bottom = std::max(0.0f, Top() - kHeight + kMargin);
    const float top = Top() - kMargin;
    // In the hidden position the top edge is at 10, so top is -2 against a bottom of 0 and the
    // content is skipped.
    if (top > bottom) {
        const tessaly::GLUtils::LayoutClip clip({CentreX() - 150 + kMargin, bottom, 300 - 2 * kMargin, top - bottom});
        if (ShowsRows()) {
            for (int row = 0; row < RowCount(); ++row) {
                const engine::Point centre = RowCentre(row);
                if (centre.y - kHalfRowPitch < top && centre.y + kHalfRowPitch > bottom) DrawRow(row, centre);
            }
        } else {
            DrawInstead({CentreX(), Top() - kHeight / 2});
        }
    }
    if (rim_.GetSpriteFrame()) rim_.Draw();
    toggle_.Draw();
}

void SlidingPanel::ResetTouch() {
    touchedRow_ = -1;
    contentTouched_ = false;
    if (scroll_.IsDragging()) scroll_.End(seconds_);
}

bool SlidingPanel::HandleTouchAt(int x, int y) {
    if (toggle_.Press(x, y)) return true;
    if (!active_ || IsSliding() || !InsideViewport(x, y)) return false;
    contentTouched_ = PressContent(x, y);
    if (!contentTouched_ && ShowsRows()) {
        // The scroll grows as its coordinate falls, so passing -y makes the rows follow the
        // finger.
        scroll_.Begin(-y, seconds_);
        touchedRow_ = RowAt(x, y);
        touchStartY_ = y;
    }
    return true;
}

bool SlidingPanel::HandleTouchMoveAt(int x, int y) {
    if (toggle_.Move(x, y)) return true;
    if (contentTouched_) {
        MoveContent(x, y);
        return true;
    }
    if (!scroll_.IsDragging()) return false;
    if (std::abs(y - touchStartY_) > kTapSlack) touchedRow_ = -1;
    scroll_.Move(-y);
    return true;
}

bool SlidingPanel::HandleTouchEndAt(int x, int y) {
    if (toggle_.Release(x, y)) {
        // A release during a slide is taken but changes nothing.
        if (!IsSliding()) SetStatus(!active_);
        return true;
    }
    if (contentTouched_) {
        // Cleared before the subclass runs, so that a SetStatus from there finds no content touch
        // to drop.
        contentTouched_ = false;
        ReleaseContent(x, y);
        return true;
    }
    if (!scroll_.IsDragging()) return false;
    scroll_.End(seconds_);
    const int row = std::exchange(touchedRow_, -1);
    if (row >= 0 && RowAt(x, y) == row) TapRow(row);
    return true;
}

}  // namespace vodezeri
