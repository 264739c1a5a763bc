/*
 * Pairs the picture common/lines_N with an animated ring, drawn second to lie on top; sheet_ is
 * declared first, so its lease outlasts both.
 */
#include "slotengine/unused/LineAndCircle.h"

#include <string>

namespace vodezeri {

namespace {

constexpr float kRingSpeed = 0.1f;

}  // namespace

LineAndCircle::LineAndCircle(int lineNumber, engine::Point lineCentre, engine::Point ringCentre)
    : line_("common/lines_" + std::to_string(lineNumber), lineCentre) {
    ring_.PlayAnimationWithName("common/ring", kRingSpeed);
    ring_.SetCenter(ringCentre);
}

void LineAndCircle::Draw() {
    line_.Draw();
    ring_.Draw();
}

}  // namespace vodezeri
