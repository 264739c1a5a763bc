#pragma once

#include <vector>

#include "DataManagers/GameData.h"
#include "slotengine/spin/SlotStateEvaluator.h"

namespace quorvel {

// The game's rules: twenty lines over five by three cells, free spins by the content's table with no pay for the
// scatter itself, and a separate pay for a line's leading wilds.
class PWFSlotStateEvaluator : public SlotStateEvaluator {
public:
    // The rows beyond the twentieth are all zero.
    static const LineTable _winArrays;

    PWFSlotStateEvaluator();

    // Makes the game's grid size and its special symbols those of the whole engine.
    static void SetGridAndSymbols();
    // The same for its lines.
    static void SetLines() { _lines = _winArrays; }

    // The free spins for a free-spin symbol on so many reels.
    int GetFreeWonCount(int reels) const;

protected:
    void FreeSpinCheck() override;
    int RunPay(int symbol, int length) const override;
    int FreeSpinRunPay(int length) const override;
    int LeadingWildsPay(int wilds) const override;

private:
    std::vector<vodezeri::FreeSpinValue> freeSpinTable_;
};

}  // namespace quorvel
