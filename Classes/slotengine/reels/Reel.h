#pragma once

#include <array>
#include <vector>

#include "slotengine/reels/ReelGeometry.h"
#include "slotengine/reels/ReelMotion.h"
#include "slotengine/reels/SymbolSet.h"

namespace quorvel {

// One reel on the screen. For each spin it lays out a run of symbols that begins with the window to stop on and ends
// with the window that is showing, and moves that run down.
class Reel {
public:
    // Stands on the window that begins at `start`. The symbols must outlive the reel.
    Reel(int index, const ReelGeometry& geometry, const SymbolSet& symbols, ReelStrip strip, int start);

    // For the spins to come; the standing window stays.
    void ReplaceStrip(const ReelStrip& strip) { strip_ = strip; }

    // Sets off for the first window of the strip that equals the grid's column, `length` symbols away.
    void StartSpin(const Grid& grid, int length);
    // Shortens the rest of the way by symbols that are out of sight.
    void Prune();
    // True when the reel stopped in this frame.
    bool Update(float boost);

    void DrawSpinAnimation();
    void DrawCell(int row, float scale);

    const ReelMotion& Motion() const { return motion_; }
    int FramesSinceStop() const { return framesSinceStop_; }
    // Top first: the symbol above the window, the window, and so on down.
    const std::vector<int>& DisplayStrip() const { return display_; }
    // The window on which the reel stands or will stop.
    int SymbolInRow(int row) const { return display_[row + 1]; }

private:
    int FindIndicesOfStopSymbolsInStrip(const Grid& grid) const;
    void AddSymbolsFromThePreviousSpinAndSymbolsForPeak(const std::vector<int>& previousWindow, int start);
    // Works out which part of a tall symbol each row of the window shows.
    void SetStaticSymbols(int start);
    float EntryY(int entry) const;
    void DrawSymbol(int entry, int part, float y, float scale);

    int index_;
    ReelGeometry geometry_;
    const SymbolSet* symbols_;
    ReelStrip strip_;
    std::vector<int> display_;
    std::array<int, SlotEngineConstants::kMaxRows + 1> parts_{};  // of the first display entries
    ReelMotion motion_;
    int framesSinceStop_ = 0;
    bool reportedMissingSymbol_ = false;
};

}  // namespace quorvel
