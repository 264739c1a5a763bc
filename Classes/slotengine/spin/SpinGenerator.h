#pragma once

#include "slotengine/spin/Grid.h"

namespace quorvel {

enum class _spinModes {
    // Reels 1, 3 and 5 show a free-spin symbol.
    FreeSpin,
    // No reel shows a bonus symbol.
    FreeSpinMode,
    // The first four reels stop at their last wild.
    WildStreak,
    // The only mode that the machines use.
    Normal,
};

// Decides a spin: one stop for each reel, drawn from left to right from the generator of SlotMachineUtils.
class SpinGenerator {
public:
    // A cell is -1 where the mode is unknown or the reel has no strip.
    static void GenerateSpin(const ReelSet& strips, _spinModes mode, Grid& out);

    static Grid& GenerateFreeSpin(Grid& grid, const ReelSet& strips);
    static Grid& GenerateSpinForFreeSpinMode(Grid& grid, const ReelSet& strips);
    static Grid& GenerateWildStreak(Grid& grid, const ReelSet& strips);
    static Grid& GenerateNormalSpin(Grid& grid, const ReelSet& strips);
};

}  // namespace quorvel
