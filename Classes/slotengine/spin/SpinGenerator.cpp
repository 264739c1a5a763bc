/*
 * Fills a grid by stopping the reels one after another. The four modes share StopReels and differ
 * only in the callback that may replace the drawn stop, so the draw takes place even where its
 * value is then dropped. Callbacks may return a stop past the end of the strip, because SymbolAt
 * wraps it.
 */
#include "slotengine/spin/SpinGenerator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "slotengine/spin/SlotMachineUtils.h"

namespace quorvel {

using namespace SlotEngineConstants;

namespace {

constexpr int kWildStreakReels = 4;

int LengthOf(const ReelStrip& strip) {
    return static_cast<int>(strip.size());
}

// Draws each reel's stop, lets `steer(reel, strip, start)` move it, and writes the window into the grid.
template <typename Steer>
Grid& StopReels(Grid& grid, const ReelSet& strips, Steer steer) {
    CRandomMersenne& generator = SlotMachineUtils::GetInstance().GetGenerator();
    // Strips beyond the grid's width are ignored, and columns without a strip are left as they
    // were.
    const int reels = std::min(numCols, static_cast<int>(strips.size()));
    for (int reel = 0; reel < reels; ++reel) {
        const ReelStrip& strip = strips[reel];
        // Skipped before the draw, since an empty strip would ask for a number from 0 to -1.
        if (strip.empty()) continue;
        FillColumn(grid, reel, strip, steer(reel, strip, generator.IRandomX(0, LengthOf(strip) - 1)));
    }
    return grid;
}

}  // namespace

void SpinGenerator::GenerateSpin(const ReelSet& strips, _spinModes mode, Grid& out) {
    // Clears the caller's previous symbols, which would otherwise survive in columns that no strip
    // fills.
    out.fill(-1);
    switch (mode) {
        case _spinModes::FreeSpin: GenerateFreeSpin(out, strips); break;
        case _spinModes::FreeSpinMode: GenerateSpinForFreeSpinMode(out, strips); break;
        case _spinModes::WildStreak: GenerateWildStreak(out, strips); break;
        case _spinModes::Normal: GenerateNormalSpin(out, strips); break;
    }
}

Grid& SpinGenerator::GenerateFreeSpin(Grid& grid, const ReelSet& strips) {
    return StopReels(grid, strips, [](int reel, const ReelStrip& strip, int start) {
        const auto last = std::find(strip.rbegin(), strip.rend(), symFreeSpin);
        // Reel indexes 0, 2 and 4 are steered. The reverse iterator turns into a forward index: a
        // match at index 3 lies 4 before rend(), and 4 - 1 is 3. That puts the symbol in the top
        // row.
        return reel % 2 == 0 && last != strip.rend() ? static_cast<int>(strip.rend() - last) - 1 : start;
    });
}

Grid& SpinGenerator::GenerateSpinForFreeSpinMode(Grid& grid, const ReelSet& strips) {
    return StopReels(grid, strips, [&grid](int reel, const ReelStrip& strip, int start) {
        for (int step = 0; step < LengthOf(strip); ++step) {
            // The grid's own column serves as scratch space for each trial window; StopReels then
            // writes the returned one over it. Each stop is tried at most once, going down from
            // the drawn one.
            FillColumn(grid, reel, strip, start + step);
            if (!ReelShows(grid, reel, symBonus)) return start + step;
        }
        return start;  // every window shows one
    });
}

Grid& SpinGenerator::GenerateWildStreak(Grid& grid, const ReelSet& strips) {
    return StopReels(grid, strips, [](int reel, const ReelStrip& strip, int start) {
        if (reel >= kWildStreakReels) return start;
        // There is no early exit, so the last wild on the strip decides; a strip without wilds
        // keeps the drawn stop.
        for (int index = 0; index < LengthOf(strip); ++index) {
            if (strip[index] == symWild) start = index + engine::random::Next48() % numRows / 2;
        }
        return start;
    });
}

Grid& SpinGenerator::GenerateNormalSpin(Grid& grid, const ReelSet& strips) {
    return StopReels(grid, strips, [](int, const ReelStrip&, int start) { return start; });
}

}  // namespace quorvel
