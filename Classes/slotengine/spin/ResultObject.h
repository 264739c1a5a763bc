#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "slotengine/spin/Grid.h"

namespace quorvel {

// The outcome of one evaluated spin.
struct ResultObject : engine::Object {
    Grid grid{};
    // Line wins, the pay for leading wilds and the scatter pay together.
    std::int64_t totalWin = 0;
    std::int64_t scatterWin = 0;
    int freeSpinsWon = 0;
    // The longest paying run of a symbol other than the wild.
    int longestRun = 0;
    bool isFreeSpinTriggered = false;
    bool isBonusTriggered = false;

    // One entry each for every paying line, in the order of the line table.
    std::vector<std::int64_t> winLineAmounts;  // without the pay for leading wilds
    std::vector<int> winLineIndexes;
    std::vector<int> winLineMultipliers;
    std::vector<int> winLineSymbols;
    std::vector<int> winLineSymbolCounts;
    std::vector<int> winLineSymbolMultipliers;
};

}  // namespace quorvel
