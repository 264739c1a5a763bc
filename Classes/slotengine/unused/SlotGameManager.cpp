/*
 * Plays a whole spin in one call: startSpin draws the grid, and winCheck charges the bet, counts
 * scatters, pays the lines and updates the balance. The caller passes in the balance and free
 * spins each time and reads the new values back through the getters. Sizes and symbol ids are
 * fixed here rather than taken from the engine-wide settings.
 */
#include "slotengine/unused/SlotGameManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "slotengine/spin/PWFSlotStateEvaluator.h"

namespace vodezeri {

namespace {

constexpr int kWild = 9;
constexpr int kFreeSpin = 10;
constexpr int kScatter = 11;
constexpr int kFewestScatters = 3;

}  // namespace

const quorvel::SlotStateEvaluator::LineTable& SlotGameManager::_winArrays = quorvel::PWFSlotStateEvaluator::_winArrays;

SlotGameManager::SlotGameManager() : generator_(static_cast<std::uint32_t>(engine::clock::Seconds())) {}

bool SlotGameManager::startSpin(const Reels& reels, int betPerLine, int lines, Coins coins, int freeSpinsRemaining,
                                bool isDailySpin) {
    if (betPerLine < 0 || lines < 1 || lines > kLines) return false;
    // Built locally and stored only once every strip has been found, so a failed call keeps the
    // previous spin's results.
    Cells grid{};
    for (int reel = 0; reel < kReels; ++reel) {
        const auto strip = reels.find("reel_" + std::to_string(reel + 1));
        if (strip == reels.end() || strip->second.empty()) return false;
        // The drawn position lands in the middle row: a draw of 0 on a strip of 20 shows positions
        // 19, 0 and 1.
        const int middle = generator_.IRandomX(0, static_cast<int>(strip->second.size()) - 1);
        for (int row = 0; row < kRows; ++row)
            grid[row * kReels + reel] = quorvel::SymbolAt(strip->second, middle + row - 1);
    }

    grid_ = grid;
    betPerLine_ = betPerLine;
    lines_ = lines;
    coins_ = coins;
    freeSpinsRemaining_ = freeSpinsRemaining;
    isDailySpin_ = isDailySpin;
    winCheck();
    return true;
}

void SlotGameManager::winCheck() {
    zooms_ = {};
    winnerLines_.clear();
    lineCoins_.clear();
    winnerSlots_.clear();
    coinsGained_ = 0;

    // A remaining free spin is used up before the daily flag is looked at, and neither kind costs
    // coins. This comes before spinCheck, so one spin left plus an award of 5 ends at 5.
    if (freeSpinsRemaining_ > 0) {
        --freeSpinsRemaining_;
    } else if (!isDailySpin_) {
        coins_ -= lines_ * betPerLine_;
    }
    spinCheck();
    scatterCheck();
    for (int line = 0; line < lines_; ++line) lineCheck(line);
    coins_ += coinsGained_;
}

void SlotGameManager::spinCheck() {
    const int symbols = markScatters(kFreeSpin);
    if (symbols < kFewestScatters) return;
    // Cells are counted here, not reels, so the count can exceed five and is capped: 3 give 5
    // spins, 4 give 10, and 5 or more give 15.
    freeSpinsRemaining_ += 5 * (std::min(symbols, kReels) - 2);
    ++freeSpinCount_;
}

void SlotGameManager::scatterCheck() {
    hasMiniGame_ = markScatters(kScatter) >= kFewestScatters;
}

int SlotGameManager::markScatters(int symbol) {
    // The full count is needed first, because cells are marked only when there are enough of them.
    const auto count = static_cast<int>(std::count(grid_.begin(), grid_.end(), symbol));
    for (std::size_t cell = 0; cell < grid_.size(); ++cell) {
        if (count >= kFewestScatters && grid_[cell] == symbol) zooms_[cell] = true;
    }
    return count;
}

void SlotGameManager::lineCheck(int line) {
    const quorvel::PayLine& cells = _winArrays[line];
    const auto at = [&](int reel) { return grid_[cells[reel]]; };
    int wilds = 0;
    while (wilds < kReels - 1 && at(wilds) == kWild) ++wilds;

    const int symbol = at(wilds);
    // Counts from the first reel, so leading wilds belong to the run, except before a free-spin
    // symbol, where it stays 0. The cells 9, 4, 9, 4, 6 give symbol 4 and a run of 4, paid from
    // index 3.
    int run = 0;
    while (run < kReels && (at(run) == symbol || (at(run) == kWild && symbol != kFreeSpin))) ++run;
    const Coins pay = run < 2 ? 0 : GameData::getPayTableValue(symbol, run - 1) * betPerLine_;
    if (pay <= 0) return;

    coinsGained_ += pay;
    for (int reel = 0; reel < run; ++reel) zooms_[cells[reel]] = true;
    winnerLines_.push_back(line);
    lineCoins_.push_back(pay);
    // One line can add two entries here, so winnerSlots_ cannot be indexed in step with
    // winnerLines_ and lineCoins_.
    if (wilds > 0 && symbol != kWild) winnerSlots_.push_back(kWild);
    winnerSlots_.push_back(symbol);
}

std::vector<int> SlotGameManager::getZoomingSlots() const {
    std::vector<int> cells;
    for (int cell = 0; cell < std::ssize(zooms_); ++cell) {
        if (zooms_[cell]) cells.push_back(cell);
    }
    return cells;
}

}  // namespace vodezeri
