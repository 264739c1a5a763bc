#include "screens/widgets/DragSettle.h"

#include <algorithm>
#include <cstdlib>

namespace vodezeri {
namespace {

// How far past an end a drag can still pull, against a resistance that grows with the distance dragged so far.
constexpr int kOverpull = 149;
constexpr int kResistance = 400;
// A short, slow drag that would leave the view this far from the page it started on goes back there instead.
constexpr int kFarFromPage = 300;
constexpr int kShortDrag = 200;
constexpr double kSlowSpeed = 0.4;
constexpr int kStepDivisor = 7;
constexpr int kLeastStep = 1;
constexpr int kGreatestStep = 25;

}  // namespace

void DragSettle::Reset() {
    current_ = target_ = previousTarget_ = 0;
    dragging_ = settling_ = towardStart_ = towardEnd_ = false;
}

void DragSettle::Begin(int position, std::int64_t seconds) {
    dragging_ = true;
    startSeconds_ = seconds;
    draggedDistance_ = 0;
    lastPosition_ = position;
}

void DragSettle::Move(int position) {
    if (!dragging_) return;
    const int delta = position - lastPosition_;
    lastPosition_ = position;
    draggedDistance_ += std::abs(delta);
    settling_ = false;
    Pull(delta);
}

// A finger moving forwards (delta > 0) brings the start nearer.
void DragSettle::Pull(int delta) {
    // Past the resistance's distance a drag no longer pulls at all.
    const int pull = std::max(0, kResistance - draggedDistance_);
    const int next = current_ - delta;
    if (delta > 0) {
        if (next > 0) {
            current_ = next;
            towardStart_ = true;
            towardEnd_ = false;
        } else if (current_ >= -kOverpull) {
            current_ += pull * delta / -kResistance;
        }
    } else if (delta < 0) {
        if (next < end_) {
            current_ = next;
            towardStart_ = false;
            towardEnd_ = true;
        } else if (current_ <= end_ + kOverpull) {
            current_ += pull * -delta / kResistance;
        }
    }
}

void DragSettle::End(std::int64_t seconds) {
    if (!dragging_) return;
    dragging_ = false;
    Settle(seconds);
}

void DragSettle::Settle(std::int64_t seconds) {
    previousTarget_ = target_;
    settling_ = true;
    int pageStart = current_ / pitch_ * pitch_;
    if (towardEnd_ && pageStart < end_) pageStart += pitch_;
    target_ = pageStart;

    // A drag within one second has no measurable speed, and counts as fast.
    const std::int64_t duration = seconds - startSeconds_;
    const bool slow = duration > 0 && static_cast<int>(draggedDistance_ / duration) <= kSlowSpeed;
    if (std::abs(current_ - pageStart) > kFarFromPage && draggedDistance_ < kShortDrag && slow) {
        target_ = previousTarget_;
        towardStart_ = !towardStart_;
        towardEnd_ = !towardEnd_;
    }
    if (current_ > end_) {
        target_ = end_;
        towardStart_ = true;
        towardEnd_ = false;
    } else if (current_ < 0) {
        target_ = 0;
        towardStart_ = false;
        towardEnd_ = true;
    }
}

void DragSettle::Update() {
    if (!settling_) return;
    const int step = std::clamp(std::abs(target_ - current_) / kStepDivisor, kLeastStep, kGreatestStep);
    if (towardStart_) {
        if (target_ < current_ - step) {
            current_ -= step;
        } else {
            current_ = target_;
            settling_ = towardStart_ = false;
        }
    } else if (towardEnd_) {
        if (current_ + step < target_) {
            current_ += step;
        } else {
            current_ = target_;
            settling_ = towardEnd_ = false;
        }
    }
}

}  // namespace vodezeri
