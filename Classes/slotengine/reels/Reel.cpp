/*
 * Lays out one spin as a run of symbols in display_, top first, and draws it from a single moving
 * position. Entry 0 lies above the window, entries 1 to numRows are the window to stop on, and the
 * previous window sits near the end. StartSpin builds the run and starts motion_, Update moves it
 * frame by frame, and Prune may shorten it on the way. DrawSpinAnimation follows the moving run,
 * while DrawCell draws the standing window at fixed cell centres.
 */
#include "slotengine/reels/Reel.h"

#include <algorithm>
#include <utility>

#include "TSYEngine/Application/EngineUtils.h"
#include "engine/core/Log.h"

namespace quorvel {

using SlotEngineConstants::numRows;
using SlotEngineConstants::symWild;

namespace {

constexpr int kFirstPrunedEntry = 5;
// After a quick stop each reel keeps this many symbols more than the one to its left, so they still stop in turn.
constexpr int kSymbolsKeptPerReel = 5;
constexpr int kLongestCountedRest = 1000;

bool IsInSight(float y) {
    return y >= 0 && y <= tessaly::EngineUtils::GetInstance().layoutWidth;
}

}  // namespace

Reel::Reel(int index, const ReelGeometry& geometry, const SymbolSet& symbols, ReelStrip strip, int start)
    : index_(index), geometry_(geometry), symbols_(&symbols), strip_(std::move(strip)) {
    for (int row = -1; row < numRows; ++row) display_.push_back(SymbolAt(strip_, start + row));
    SetStaticSymbols(start);
}

void Reel::StartSpin(const Grid& grid, int length) {
    const std::vector<int> previousWindow(display_.begin() + 1, display_.begin() + 1 + numRows);
    const int start = FindIndicesOfStopSymbolsInStrip(grid);

    display_.clear();
    for (int entry = 0; entry < length; ++entry) {
        display_.push_back(entry < numRows ? grid[CellAt(entry, index_)] : SymbolAt(strip_, start + entry));
    }
    AddSymbolsFromThePreviousSpinAndSymbolsForPeak(previousWindow, start);
    SetStaticSymbols(start);

    // At this position entry length + 1, the top of the previous window, lies at the anchor, so
    // the picture doesn't jump when the spin starts. A length of 25 means 25 cells of travel until
    // entry 1 lies there.
    motion_.Start(geometry_.anchor.y + length * geometry_.cell.height, geometry_.anchor.y);
    framesSinceStop_ = 0;
}

// Only this reel's column of the copy is overwritten, so comparing whole grids compares just that
// column. Without a match it returns 0; the window still shows the grid, because StartSpin takes
// those symbols from it.
int Reel::FindIndicesOfStopSymbolsInStrip(const Grid& grid) const {
    Grid candidate = grid;
    for (int start = 0; start < std::ssize(strip_); ++start) {
        FillColumn(candidate, index_, strip_, start);
        if (candidate == grid) return start;
    }
    return 0;
}

void Reel::AddSymbolsFromThePreviousSpinAndSymbolsForPeak(const std::vector<int>& previousWindow, int start) {
    // Further copies of a tall symbol at the seam would shift its parts.
    const int last = previousWindow.back();
    if (symbols_->IsRepeated(last)) {
        // The bound at numRows keeps the window to stop on as the grid has it.
        for (auto entry = std::ssize(display_) - 1; entry >= numRows && display_[entry] == last; --entry) {
            display_[entry] = symWild;
        }
    }
    display_.insert(display_.end(), previousWindow.begin(), previousWindow.end());
    display_.push_back(last);
    // This symbol comes into view when the reel runs past its stop. It also shifts the window to
    // entry 1, where SymbolInRow and DrawCell expect it.
    display_.insert(display_.begin(), SymbolAt(strip_, start - 1));
}

void Reel::SetStaticSymbols(int start) {
    std::string parts;
    for (int row = -1; row < numRows; ++row) {
        parts_[row + 1] = symbols_->PartAt(strip_, start + row);
        parts += engine::Format(" %d ", parts_[row + 1]);
    }
    engine::Log("%s", parts.c_str());
}

void Reel::Prune() {
    if (motion_.IsStopped() || motion_.IsDecelerating()) return;

    // Reel 0 is shortened until it is 5 cells from its stop, reel 2 until it is 15 cells away.
    const float lowest = geometry_.anchor.y + kSymbolsKeptPerReel * (index_ + 1) * geometry_.cell.height;
    int entry = kFirstPrunedEntry;
    for (auto left = std::ssize(display_) - entry; left > 0 && motion_.Position() > lowest; --left) {
        if (IsInSight(EntryY(entry))) {
            ++entry;
        } else {
            // The entry moves to the end, so the run keeps its size. Those after it move up one
            // index while the position drops by one cell, which leaves them where they were on the
            // screen.
            std::rotate(display_.begin() + entry, display_.begin() + entry + 1, display_.end());
            motion_.Skip(geometry_.cell.height);
        }
    }
}

bool Reel::Update(float boost) {
    if (motion_.IsStopped() && framesSinceStop_ < kLongestCountedRest) ++framesSinceStop_;
    return motion_.Step(boost);
}

float Reel::EntryY(int entry) const {
    return motion_.Position() - (entry - 1) * geometry_.cell.height;
}

void Reel::DrawSpinAnimation() {
    int part = parts_[0];
    for (int entry = 0; entry < std::ssize(display_); ++entry) {
        // Equal neighbours count as successive parts of one tall symbol: a run A A A B gets the
        // parts 0, 1, 2, 0. The count starts from parts_[0], since entry 0 may already show a
        // later part.
        if (entry > 0) part = display_[entry] == display_[entry - 1] ? part + 1 : 0;
        if (IsInSight(EntryY(entry))) DrawSymbol(entry, part, EntryY(entry), 1);
    }
}

void Reel::DrawCell(int row, float scale) {
    DrawSymbol(row + 1, parts_[row + 1], geometry_.CentreOf(row, index_).y, scale);
}

void Reel::DrawSymbol(int entry, int part, float y, float scale) {
    const int id = display_[entry];
    if (SlotSymbol* symbol = symbols_->Find(id, part)) {
        symbol->DrawAt({geometry_.CentreOf(0, index_).x, y}, scale);
    } else if (!std::exchange(reportedMissingSymbol_, true)) {
        engine::LogMissingAsset("null found for symbol : %d in reel %d for symbol %d %s ", entry, index_, id,
                                symbols_->KeyFor(id, part).c_str());
    }
}

}  // namespace quorvel
