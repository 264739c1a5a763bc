#include "screens/widgets/DragAndSettle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vodezeri {
namespace {

// How far past an end the view may be pulled, and how strongly a drag's length resists that pull.
constexpr int kOverscroll = 149;
constexpr int kResistance = 400;
// A release further than this from its stop, after a short and slow drag, goes back to the stop it came from.
constexpr int kReturnDistance = 300;
constexpr int kShortDrag = 200;
constexpr double kSlowSpeed = 0.4;  // design units a second
// Each frame of settling covers a seventh of the way, within these bounds.
constexpr int kStepDivisor = 7;
constexpr int kMinStep = 1;
constexpr int kMaxStep = 25;

DragAndSettle::Heading Opposite(DragAndSettle::Heading heading) {
    using Heading = DragAndSettle::Heading;
    if (heading == Heading::None) return heading;
    return heading == Heading::Lower ? Heading::Higher : Heading::Lower;
}

}  // namespace

void DragAndSettle::Begin(int finger, std::int64_t seconds) {
    dragging_ = true;
    startSeconds_ = seconds;
    dragLength_ = 0;
    lastFinger_ = finger;
}

void DragAndSettle::Move(int finger) {
    if (!dragging_) return;
    const int delta = finger - std::exchange(lastFinger_, finger);
    dragLength_ += std::abs(delta);
    settling_ = false;
    const int next = position_ - delta;
    // Past the resistance's length a drag no longer pulls the view beyond an end at all.
    const int pull = std::max(0, kResistance - dragLength_);
    if (delta > 0) {
        if (next > stops_.low) {
            position_ = next;
            heading_ = Heading::Lower;
        } else if (position_ >= stops_.low - kOverscroll) {
            position_ += pull * delta / -kResistance;
        }
    } else if (delta < 0) {
        if (next < stops_.high) {
            position_ = next;
            heading_ = Heading::Higher;
        } else if (position_ <= stops_.high + kOverscroll) {
            position_ += pull * -delta / kResistance;
        }
    }
}

void DragAndSettle::End(std::int64_t seconds) {
    if (!dragging_) return;
    dragging_ = false;
    previousTarget_ = target_;
    const int stop = StopAtEnd();
    target_ = stop;
    ReturnIfSlow(stop, seconds);
    if (position_ > stops_.high) {
        target_ = stops_.high;
        heading_ = Heading::Lower;
    } else if (position_ < stops_.low) {
        target_ = stops_.low;
        heading_ = Heading::Higher;
    }
    // A tap, with no heading, leaves the view where it is.
    settling_ = heading_ != Heading::None;
}

// The stop at or below the position, or the next one up when the view was moving up.
int DragAndSettle::StopAtEnd() const {
    const double stopsBelow = std::floor(static_cast<double>(position_ - stops_.low) / stops_.spacing);
    int stop = stops_.low + static_cast<int>(stopsBelow) * stops_.spacing;
    if (heading_ == Heading::Higher && stop < stops_.high) stop += stops_.spacing;
    return stop;
}

// A drag released within the second it began has no measurable speed, and counts as fast.
void DragAndSettle::ReturnIfSlow(int stop, std::int64_t seconds) {
    const std::int64_t duration = seconds - startSeconds_;
    if (duration <= 0 || std::abs(position_ - stop) <= kReturnDistance || dragLength_ >= kShortDrag) return;
    const std::int64_t speed = dragLength_ / duration;  // whole units a second
    if (static_cast<double>(speed) > kSlowSpeed) return;
    target_ = previousTarget_;
    heading_ = Opposite(heading_);
}

void DragAndSettle::Update() {
    if (!settling_) return;
    const int step = std::clamp(std::abs(target_ - position_) / kStepDivisor, kMinStep, kMaxStep);
    const bool farOff = heading_ == Heading::Lower ? target_ < position_ - step : position_ + step < target_;
    if (farOff) {
        position_ += heading_ == Heading::Lower ? -step : step;
        return;
    }
    position_ = target_;
    settling_ = false;
    heading_ = Heading::None;
}

void DragAndSettle::JumpTo(int position) {
    position_ = target_ = previousTarget_ = position;
    settling_ = dragging_ = false;
    heading_ = Heading::None;
}

}  // namespace vodezeri
