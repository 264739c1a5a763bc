#pragma once

#include <map>
#include <optional>
#include <vector>

#include "slotengine/reels/SlotSymbol.h"

namespace quorvel {

// A layer over the reels for symbols with win animations of their own. The machines leave it empty, since their reels
// animate the winning symbols themselves.
class SymbolWinAnimHandler : public tessaly::TSYBasicObject {
public:
    static constexpr int kMaxCells = 15;
    static constexpr int kNoLine = -1;

    // Shows the symbol where it stands, whenever one of these lines is shown. Its animations must be loaded.
    void SetSymbolToAnimate(const SlotSymbol& symbol, int cell, std::vector<int> lines);
    void RemoveSymbols();
    void addWinLines(const std::vector<int>& lines);
    // By its place among the won lines.
    void ChangeWinlineToShow(int index);

    void Draw() override;

private:
    struct Cell {
        SlotSymbol symbol;
        std::optional<tessaly::TSYBasicObject> winAnimation;
        std::optional<tessaly::TSYBasicObject> outerAnimation;
        std::vector<int> lines;
    };

    void StepPulse();

    std::map<int, Cell> cells_;
    std::vector<int> wonLines_;
    int shownLine_ = kNoLine;
    float pulseScale_ = 1;
    float pulseStep_ = -0.01f;
};

}  // namespace quorvel
