/*
 * Evaluates one grid at a time into a fresh result. EvaluateState runs the scatter checks, then
 * walks the lines, where FindRun measures each run and the virtual pay methods price it. The
 * result, the bet and the multipliers are shared through members, so an evaluator handles one call
 * at a time. Symbol ids, grid size and the line table are engine-wide and must be set beforehand.
 */
#include "slotengine/spin/SlotStateEvaluator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "slotengine/spin/SlotMachineUtils.h"

namespace quorvel {

using namespace SlotEngineConstants;

// Each number is row * 5 + reel: {15, 11, 7, 13, 19} runs through rows 3, 2, 1, 2, 3. The table
// fits only grids five reels wide.
SlotStateEvaluator::LineTable SlotStateEvaluator::_lines{{
    {5, 6, 7, 8, 9},      {10, 11, 12, 13, 14}, {0, 1, 2, 3, 4},      {15, 16, 17, 18, 19}, {0, 6, 12, 8, 4},
    {15, 11, 7, 13, 19},  {5, 11, 17, 13, 9},   {10, 6, 2, 8, 14},    {5, 1, 2, 3, 9},      {10, 16, 17, 18, 14},
    {15, 11, 12, 13, 19}, {0, 6, 7, 8, 4},      {0, 1, 7, 3, 4},      {15, 16, 12, 18, 19}, {5, 6, 12, 8, 9},
    {10, 11, 7, 13, 14},  {0, 1, 17, 3, 4},     {15, 16, 2, 18, 19},  {10, 6, 7, 8, 14},    {5, 11, 12, 13, 9},
    {15, 6, 7, 8, 19},    {0, 11, 12, 13, 4},   {5, 16, 17, 18, 9},   {10, 1, 2, 3, 14},    {5, 1, 7, 3, 9},
    {10, 16, 12, 18, 14}, {0, 6, 2, 8, 4},      {15, 11, 17, 13, 19}, {10, 6, 12, 8, 14},   {5, 11, 7, 13, 9},
}};

SlotStateEvaluator::SlotStateEvaluator() {
    lineMultipliers_.fill(1);
    symbolMultipliers_.fill(1);
}

engine::Ref<ResultObject> SlotStateEvaluator::EvaluateState(const Grid& grid, int lines, int betPerLine) {
    result_ = engine::MakeRef<ResultObject>();
    betPerLine_ = betPerLine;
    std::copy_n(grid.begin(), CellCount(), result_->grid.begin());

    FreeSpinCheck();
    BonusModeCheck();
    CalculateNetWinningsAndMarkLinesForAnimation(std::clamp(lines, 0, kMaxLines));
    ResetLineMultipliers();
    ResetSymbolMultipliers();
    // Hands the result over and leaves the member null, so Result() may be used only by the hooks
    // called above.
    return std::exchange(result_, nullptr);
}

void SlotStateEvaluator::FreeSpinCheck() {
    const int reels = CountReelsShowing(result_->grid, symFreeSpin);
    if (reels < 3) return;
    result_->isFreeSpinTriggered = true;
    // Three reels give 5 spins, four give 10 and five give 15; at a bet of 2, four reels also pay
    // 20 coins.
    result_->freeSpinsWon = 5 * (reels - 2);
    result_->scatterWin = result_->freeSpinsWon * betPerLine_;
    result_->totalWin += result_->scatterWin;
}

void SlotStateEvaluator::BonusModeCheck() {
    result_->isBonusTriggered = CountReelsShowing(result_->grid, symBonus) >= numSymbolsForBonus;
}

void SlotStateEvaluator::CalculateNetWinningsAndMarkLinesForAnimation(int lines) {
    int latestPlainRun = 0;
    for (int line = 0; line < lines; ++line) {
        const Run run = FindRun(_lines[line]);
        if (run.length < 2) continue;

        const std::int64_t stake = betPerLine_ * lineMultipliers_[line] * SymbolMultiplier(run.symbol);
        const bool isFreeSpinRun = run.symbol == symFreeSpin;
        // A free-spin run scales with the number of lines played and ignores the multipliers: a
        // run of 3 at the generic 15, with bet 2 on 20 lines, pays 600. Other runs use the stake,
        // so bet 10 with multipliers 2 and 3 pays 60 times the table value.
        const std::int64_t pay =
            isFreeSpinRun ? FreeSpinRunPay(run.length) * betPerLine_ * lines : RunPay(run.symbol, run.length) * stake;
        if (!isFreeSpinRun && run.symbol != symWild) latestPlainRun = run.length;
        if (run.leadingWilds > 0) result_->totalWin += LeadingWildsPay(run.leadingWilds) * stake;
        result_->totalWin += pay;

        if (pay > 0) {
            RecordLine(line, run, pay);
            result_->longestRun = std::max(result_->longestRun, latestPlainRun);
        }
    }
}

int SlotStateEvaluator::RunPay(int symbol, int length) const {
    return SlotMachineUtils::GetInstance().GetPayTableValue(symbol, length - 1);
}

int SlotStateEvaluator::FreeSpinRunPay(int length) const {
    return SlotMachineUtils::GetFreeSpinMultiplier(length);
}

SlotStateEvaluator::Run SlotStateEvaluator::FindRun(const PayLine& line) const {
    const auto at = [&](int reel) { return result_->grid[line[reel]]; };
    // Stopping one reel short keeps at(wilds) on the line even when every cell is wild; the symbol
    // is then the wild itself.
    int wilds = 0;
    while (wilds < numCols - 1 && at(wilds) == symWild) ++wilds;

    const int symbol = at(wilds);
    if (symbol == symWild) engine::Log("5 Wilds");
    const bool wildsJoin = symbol != symFreeSpin && symbol != symBonus && symbol != symJackpot;
    // Wilds cannot stand in for these symbols, so the run is cut to 1, below the two that the
    // caller requires.
    if (wilds > 0 && !wildsJoin) return {wilds, symbol, 1};

    // Counting restarts at the second reel so that leading wilds are included: with wild 9, the
    // cells 9, 9, 4, 9, 7 give two wilds, symbol 4 and length 4.
    int length = 1;
    while (length < numCols && (at(length) == symbol || (wildsJoin && at(length) == symWild))) ++length;
    return {wilds, symbol, length};
}

int SlotStateEvaluator::SymbolMultiplier(int symbol) const {
    // Ids without an entry, such as the -1 of an unfilled cell, count as 1.
    return symbol >= 0 && symbol < std::ssize(symbolMultipliers_) ? symbolMultipliers_[symbol] : 1;
}

void SlotStateEvaluator::RecordLine(int line, const Run& run, std::int64_t pay) {
    // This adds the run length through a virtual hook. An override has to add exactly one entry
    // too, or the parallel lists no longer line up.
    setWinnerSlot(run.length);
    result_->winLineSymbolMultipliers.push_back(SymbolMultiplier(run.symbol));
    result_->winLineMultipliers.push_back(lineMultipliers_[line]);
    result_->winLineIndexes.push_back(line);
    result_->winLineAmounts.push_back(pay);
    result_->winLineSymbols.push_back(run.symbol);
}

}  // namespace quorvel
