/*
 * Supplies the rules that the base evaluator calls back for while it works through a grid. Line
 * pays are looked up in GameData on each call, while the free-spin table is held from
 * construction. SetGridAndSymbols and SetLines change engine-wide state, so both belong before any
 * grid is filled or evaluated.
 */
#include "slotengine/spin/PWFSlotStateEvaluator.h"

namespace quorvel {

using namespace SlotEngineConstants;
using vodezeri::GameData;

const SlotStateEvaluator::LineTable PWFSlotStateEvaluator::_winArrays{{
    {5, 6, 7, 8, 9},   {0, 1, 2, 3, 4},   {10, 11, 12, 13, 14}, {0, 6, 12, 8, 4}, {10, 6, 2, 8, 14},
    {0, 1, 7, 13, 14}, {10, 11, 7, 3, 4}, {5, 1, 7, 13, 9},     {5, 11, 7, 3, 9}, {0, 6, 7, 8, 14},
    {10, 6, 7, 8, 4},  {5, 1, 2, 8, 14},  {5, 11, 12, 8, 4},    {5, 6, 2, 8, 14}, {5, 6, 12, 8, 4},
    {0, 1, 7, 13, 9},  {10, 11, 7, 3, 9}, {5, 1, 7, 13, 14},    {5, 11, 7, 3, 4}, {0, 1, 2, 8, 14},
}};

PWFSlotStateEvaluator::PWFSlotStateEvaluator() : freeSpinTable_(GameData::GetInstance().GetFreeSpinValues()) {}

void PWFSlotStateEvaluator::SetGridAndSymbols() {
    numCols = 5;
    numRows = 3;
    symWild = 9;
    symFreeSpin = 10;
    symBonus = 11;
    symJackpot = kNoSymbol;
}

int PWFSlotStateEvaluator::GetFreeWonCount(int reels) const {
    // The match is exact and the first one wins; a reel count that the table does not list awards
    // nothing.
    for (const vodezeri::FreeSpinValue& award : freeSpinTable_) {
        if (award.symbolCount == reels) return award.freespinCount;
    }
    return 0;
}

void PWFSlotStateEvaluator::FreeSpinCheck() {
    ResultObject& result = Result();
    result.freeSpinsWon = GetFreeWonCount(CountReelsShowing(result.grid, symFreeSpin));
    result.isFreeSpinTriggered = result.freeSpinsWon > 0;
}

// Pay rows start at a run of one, so a run of three reads index 2.
int PWFSlotStateEvaluator::RunPay(int symbol, int length) const {
    return GameData::getPayTableValue(symbol, length - 1);
}

int PWFSlotStateEvaluator::FreeSpinRunPay(int length) const {
    return GameData::GetFreeSpinMultiplier(length);
}

int PWFSlotStateEvaluator::LeadingWildsPay(int wilds) const {
    return RunPay(symWild, wilds);
}

}  // namespace quorvel
