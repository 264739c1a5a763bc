#pragma once

#include "slotengine/reels/ReelStripSimulator.h"

namespace quorvel {

// The game's reels, which frame an anticipated reel with running lights instead of a plain box.
class PWFReelStripSimulator : public ReelStripSimulator {
public:
    using ReelStripSimulator::ReelStripSimulator;

    bool LoadContent() override;
    void UnloadContent() override;

private:
    tessaly::SheetLease hudSheet_;
};

}  // namespace quorvel
