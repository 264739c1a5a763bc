/*
 * Moves a shown number towards a target in equal steps; the first call fixes the step, and arrival
 * clears it.
 */
#include "screens/widgets/RollingCounter.h"

#include <algorithm>
#include <cstdlib>

namespace vodezeri {

bool RollingCounter::StepTowards(std::int64_t target) {
    const std::int64_t distance = std::abs(target - shown_);
    if (step_ == 0) {
        const bool roundsUp = rounding_ == Rounding::Up && distance % frames_ != 0;
        // A distance of 130 over 60 frames gives 2, or 3 when rounding up.
        step_ = std::max<std::int64_t>(1, distance / frames_ + (roundsUp ? 1 : 0));
    }
    if (distance <= step_) {
        JumpTo(target);
    } else {
        shown_ += target > shown_ ? step_ : -step_;
    }
    return distance != 0;
}

void RollingCounter::JumpTo(std::int64_t amount) {
    shown_ = amount;
    step_ = 0;
}

}  // namespace vodezeri
