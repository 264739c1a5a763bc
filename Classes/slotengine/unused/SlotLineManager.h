#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "slotengine/reels/ReelGeometry.h"

namespace quorvel {

// One cell of a payline, and the point at which the line passes through it.
struct LineSymbol {
    int cell = 0;
    engine::Point basePoint;
};

using LineColor = engine::Color;

// An older payline drawer, which takes the lines and their colours from the machine's PaytableDefinition.json.
class SlotLineManager : public engine::Object {
public:
    // False, with no lines, when the file is missing or names a cell outside the grid.
    bool LoadContent(const std::string& machineId, const ReelGeometry& geometry);

    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    // An index out of range draws nothing.
    void DrawLine(int index) const;
    // The first `count` lines.
    void DrawLines(int count) const;

private:
    struct Line {
        std::vector<LineSymbol> symbols;
        LineColor colour;
    };

    std::vector<Line> lines_;
};

}  // namespace quorvel
