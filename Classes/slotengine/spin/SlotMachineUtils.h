#pragma once

#include <array>

#include "slotengine/SlotEngineConstants.h"
#include "slotengine/spin/CRandomMersenne.h"

namespace quorvel {

// Coins per unit bet for runs of one to five symbols.
using PayRow = std::array<int, SlotEngineConstants::kMaxCols>;

// The pay table of the machine being played, and the one generator that decides every spin of the run.
class SlotMachineUtils {
public:
    // The first call seeds the generator, and the 48-bit one too, with the time.
    static SlotMachineUtils& GetInstance();

    void ResetPayTable();
    // An id outside the table is logged and ignored.
    void SetPaytableValueForId(const PayRow& values, int id);
    // The pay for a run of countIndex + 1 symbols; 0 outside the table.
    int GetPayTableValue(int id, int countIndex) const;
    int GetHighestSymbolId() const { return highestSymbolId_; }

    static int GetFreeSpinMultiplier(int count) { return 5 * count; }

    CRandomMersenne& GetGenerator() { return generator_; }

private:
    SlotMachineUtils();

    std::array<PayRow, SlotEngineConstants::kMaxSymbols> payTable_{};
    int highestSymbolId_ = 0;
    CRandomMersenne generator_;
};

}  // namespace quorvel
