/*
 * Steps the bet through two tables, one of line counts and one of amounts per line. The stepping
 * methods pick a table entry, and ChangeLines or ChangeAmount limits it, stores it and calls the
 * virtual SetTotalBet, so the total follows each change and a subclass can add to it. The strips
 * for the spins are kept beside the bet.
 */
#include "slotengine/data/SlotMachineDataManager.h"

#include <algorithm>

namespace quorvel {

namespace {

void ReplaceTable(std::vector<int>& table, std::span<const int> values) {
    // The tables start filled and an empty replacement is refused, so front() and back() elsewhere
    // can rely on an entry.
    if (values.empty()) return;
    values = values.first(std::min(values.size(), SlotMachineDataManager::kMaxTableSize));
    table.assign(values.begin(), values.end());
}

// The entry `steps` away from `value`. A value that is not in the table, or has no such neighbour, stays.
int Neighbour(const std::vector<int>& table, int value, int steps) {
    // For a value that is not found, index equals the table's size and the first test below fails.
    const auto index = std::find(table.begin(), table.end(), value) - table.begin();
    const bool exists = index < std::ssize(table) && index + steps >= 0 && index + steps < std::ssize(table);
    return exists ? table[index + steps] : value;
}

int NextWrapping(const std::vector<int>& table, int value) {
    // With 1, 5, 10, 25, 50, the value 10 gives 25 and 50 gives 1, while 7 is not in the table and
    // stays 7.
    return value == table.back() ? table.front() : Neighbour(table, value, 1);
}

}  // namespace

void SlotMachineDataManager::SetBetlinesValues(std::span<const int> values) {
    ReplaceTable(betLinesTable_, values);
}

void SlotMachineDataManager::SetBetValues(std::span<const int> values) {
    ReplaceTable(betAmountTable_, values);
}

void SlotMachineDataManager::IncrementBetLines() {
    ChangeLines(Neighbour(betLinesTable_, betLines_, 1));
}

void SlotMachineDataManager::DecrementBetLines() {
    ChangeLines(Neighbour(betLinesTable_, betLines_, -1));
}

void SlotMachineDataManager::IncrementBetAmount() {
    ChangeAmount(Neighbour(betAmountTable_, betAmountPerLine_, 1));
}

void SlotMachineDataManager::DecrementBetAmount() {
    ChangeAmount(Neighbour(betAmountTable_, betAmountPerLine_, -1));
}

void SlotMachineDataManager::SetBetLines() {
    ChangeLines(NextWrapping(betLinesTable_, betLines_));
}

void SlotMachineDataManager::SetBetAmountPerLine() {
    ChangeAmount(NextWrapping(betAmountTable_, betAmountPerLine_));
}

void SlotMachineDataManager::SetMaxBetForCurrentBetAmount() {
    ChangeLines(betLinesTable_.back());
}

void SlotMachineDataManager::SetMinBetAmount() {
    ChangeAmount(betAmountTable_.front());
}

void SlotMachineDataManager::SetTotalBet() {
    totalBet_ = std::int64_t{betLines_} * betAmountPerLine_;
}

void SlotMachineDataManager::ReplaceReelValues(int reel, const ReelStrip& strip) {
    if (reel < 0 || reel >= SlotEngineConstants::kMaxCols) return;
    // Reels skipped by the growth get empty strips: setting reel 3 of an empty set makes four, the
    // first three without symbols.
    if (reel >= std::ssize(reelValues_)) reelValues_.resize(reel + 1);
    reelValues_[reel] = strip;
}

void SlotMachineDataManager::ChangeLines(int lines) {
    betLines_ = std::clamp(lines, 1, SlotEngineConstants::kMaxLines);
    SetTotalBet();
}

void SlotMachineDataManager::ChangeAmount(int amountPerLine) {
    betAmountPerLine_ = std::max(amountPerLine, 0);
    SetTotalBet();
}

}  // namespace quorvel
