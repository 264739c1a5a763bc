/*
 * Holds the "hud" sheet from load to unload and, once the base class has loaded, hands it the two
 * animations that frame an anticipated reel.
 */
#include "slotengine/reels/PWFReelStripSimulator.h"

namespace quorvel {

namespace {

constexpr float kAnticipationSpeed = 0.2f;

}  // namespace

bool PWFReelStripSimulator::LoadContent() {
    if (!ReelStripSimulator::LoadContent()) return false;
    hudSheet_ = tessaly::SheetLease("hud");

    TSYBasicObject side;
    // An animation that can't be played doesn't fail the load; DrawAnticipation then uses the
    // plain box.
    if (side.PlayAnimationWithName("hud/anticipationAnim/height", kAnticipationSpeed)) SetAnticipationSide(side);
    TSYBasicObject end;
    if (end.PlayAnimationWithName("hud/anticipationAnim/width", kAnticipationSpeed)) SetAnticipationTopAndBottom(end);
    return true;
}

void PWFReelStripSimulator::UnloadContent() {
    ReelStripSimulator::UnloadContent();
    hudSheet_ = {};
}

}  // namespace quorvel
