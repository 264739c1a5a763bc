/*
 * Reads windows off looping strips and tests or rewrites whole columns. Cells are addressed
 * through the engine-wide numRows and numCols, so a grid must be read under the sizes it was
 * filled with.
 */
#include "slotengine/spin/Grid.h"

namespace quorvel {

using SlotEngineConstants::numCols;
using SlotEngineConstants::numRows;
using SlotEngineConstants::symWild;

int SymbolAt(const ReelStrip& strip, int position) {
    const int length = static_cast<int>(strip.size());
    // The remainder keeps the sign of the position: on a strip of 20, position 21 gives 1, while
    // -1 gives -1 and is lifted to 19.
    const int index = position % length;
    return strip[index < 0 ? index + length : index];
}

void FillColumn(Grid& grid, int reel, const ReelStrip& strip, int start) {
    for (int row = 0; row < numRows; ++row) grid[CellAt(row, reel)] = SymbolAt(strip, start + row);
}

bool ReelShows(const Grid& grid, int reel, int symbol) {
    for (int row = 0; row < numRows; ++row) {
        if (grid[CellAt(row, reel)] == symbol) return true;
    }
    return false;
}

int CountReelsShowing(const Grid& grid, int symbol) {
    int reels = 0;
    for (int reel = 0; reel < numCols; ++reel) {
        if (ReelShows(grid, reel, symbol)) ++reels;
    }
    return reels;
}

Grid ExpandWilds(Grid grid) {
    for (int reel = 0; reel < numCols; ++reel) {
        if (!ReelShows(grid, reel, symWild)) continue;
        for (int row = 0; row < numRows; ++row) grid[CellAt(row, reel)] = symWild;
    }
    return grid;
}

}  // namespace quorvel
