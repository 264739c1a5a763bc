/*
 * Keeps one process-wide pay table and spin generator behind GetInstance. Lookups outside the
 * table answer 0, so the evaluator can pass any symbol id it finds in a grid.
 */
#include "slotengine/spin/SlotMachineUtils.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quorvel {

using SlotEngineConstants::kMaxCols;
using SlotEngineConstants::kMaxSymbols;

SlotMachineUtils& SlotMachineUtils::GetInstance() {
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static auto& instance = *new SlotMachineUtils;
    return instance;
}

SlotMachineUtils::SlotMachineUtils() : generator_(static_cast<std::uint32_t>(engine::clock::Seconds())) {
    engine::random::Seed48(engine::clock::Seconds());
}

// Run this before loading another machine's rows, or ids that the new table does not set keep
// their former pays.
void SlotMachineUtils::ResetPayTable() {
    payTable_ = {};
    highestSymbolId_ = 0;
}

void SlotMachineUtils::SetPaytableValueForId(const PayRow& values, int id) {
    if (id < 0 || id >= kMaxSymbols) {
        engine::Log("The pay table has no row for symbol %d", id);
        return;
    }
    payTable_[id] = values;
    highestSymbolId_ = std::max(highestSymbolId_, id);

    std::string row;
    for (const int value : values) row += std::to_string(value) + ' ';
    engine::Log("%s", row.c_str());
}

int SlotMachineUtils::GetPayTableValue(int id, int countIndex) const {
    const bool isInTable = id >= 0 && id < kMaxSymbols && countIndex >= 0 && countIndex < kMaxCols;
    return isInTable ? payTable_[id][countIndex] : 0;
}

}  // namespace quorvel
