/*
 * Draws the symbols that belong to the won line now shown. Symbols are registered by cell and
 * lines by addWinLines; ChangeWinlineToShow then picks the line that Draw filters the cells by. A
 * symbol without a playable win animation pulses in size instead.
 */
#include "slotengine/reels/SymbolWinAnimHandler.h"

#include <algorithm>
#include <utility>

#include "slotengine/reels/SymbolSet.h"

namespace quorvel {

namespace {

constexpr float kSmallestPulse = 0.9f;

std::optional<tessaly::TSYBasicObject> MakeAnimation(const std::string& name, engine::Point centre) {
    tessaly::TSYBasicObject sprite;
    if (!SlotSymbol::IsAnimation(name) || !sprite.PlayAnimationWithName(name, SymbolSet::kWinAnimationSpeed)) {
        return std::nullopt;
    }
    sprite.SetCenter(centre);
    return sprite;
}

}  // namespace

void SymbolWinAnimHandler::SetSymbolToAnimate(const SlotSymbol& symbol, int cell, std::vector<int> lines) {
    if (cell < 0 || cell >= kMaxCells) return;
    // The cell holds a copy of the symbol, so later changes to the caller's symbol do not show
    // here. Setting the same cell again replaces its contents.
    cells_[cell] = {symbol, MakeAnimation(symbol.getWinAnim(), symbol.GetCenter()),
                    MakeAnimation(symbol.getWinOuterAnim(), symbol.GetCenter()), std::move(lines)};
}

void SymbolWinAnimHandler::RemoveSymbols() {
    cells_.clear();
    wonLines_.clear();
    shownLine_ = kNoLine;
}

void SymbolWinAnimHandler::addWinLines(const std::vector<int>& lines) {
    wonLines_.insert(wonLines_.end(), lines.begin(), lines.end());
}

void SymbolWinAnimHandler::ChangeWinlineToShow(int index) {
    shownLine_ = index >= 0 && index < std::ssize(wonLines_) ? wonLines_[index] : kNoLine;
}

void SymbolWinAnimHandler::Draw() {
    if (shownLine_ == kNoLine) return;
    // One step for each drawn frame, taken before the loop, so all pulsing cells share the same
    // scale.
    StepPulse();
    for (auto& [index, cell] : cells_) {
        if (std::find(cell.lines.begin(), cell.lines.end(), shownLine_) == cell.lines.end()) continue;
        if (cell.winAnimation) {
            cell.winAnimation->Draw();
        } else {
            cell.symbol.DrawAt(cell.symbol.GetCenter(), pulseScale_);
        }
        if (cell.outerAnimation) cell.outerAnimation->Draw();
    }
}

void SymbolWinAnimHandler::StepPulse() {
    // The scale runs between 1 and 0.9 in steps of 0.01. Clamping puts it exactly on the limit
    // despite float rounding, so the next step moves away from it and does not turn round twice.
    pulseScale_ = std::clamp(pulseScale_ + pulseStep_, kSmallestPulse, 1.0f);
    if (pulseScale_ <= kSmallestPulse || pulseScale_ >= 1) pulseStep_ = -pulseStep_;
}

}  // namespace quorvel
