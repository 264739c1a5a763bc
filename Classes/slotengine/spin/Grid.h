#pragma once

#include <array>
#include <vector>

#include "slotengine/SlotEngineConstants.h"

namespace quorvel {

// Symbol ids row by row, from the top left. Only the first CellCount() cells are in use.
using Grid = std::array<int, SlotEngineConstants::kMaxCells>;

// The cells that a payline passes through, from the leftmost reel on.
using PayLine = std::array<int, SlotEngineConstants::kMaxCols>;

// The symbol ids around one reel, top to bottom, and one strip for each reel from left to right.
using ReelStrip = std::vector<int>;
using ReelSet = std::vector<ReelStrip>;

inline int CellCount() {
    return SlotEngineConstants::numRows * SlotEngineConstants::numCols;
}

inline int CellAt(int row, int reel) {
    return row * SlotEngineConstants::numCols + reel;
}

// A strip is a loop, so any position is valid, negative ones too. The strip must not be empty.
int SymbolAt(const ReelStrip& strip, int position);

// Writes the window that begins at `start` into the reel's column.
void FillColumn(Grid& grid, int reel, const ReelStrip& strip, int start);

bool ReelShows(const Grid& grid, int reel, int symbol);
// A reel counts once, however many of its cells hold the symbol.
int CountReelsShowing(const Grid& grid, int symbol);

// The grid with a full column of wilds for every reel that shows one.
Grid ExpandWilds(Grid grid);

}  // namespace quorvel
