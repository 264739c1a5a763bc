#pragma once

#include "engine/core/Geometry.h"
#include "slotengine/SlotEngineConstants.h"

namespace quorvel {

// Where the cells of the grid lie, in layout units.
struct ReelGeometry {
    engine::Point anchor;  // the centre of the top-left cell
    engine::Size cell;

    engine::Point CentreOf(float row, float reel) const {
        return {anchor.x + reel * cell.width, anchor.y - row * cell.height};
    }
    engine::Point CentreOfCell(int index) const {
        const int row = index / SlotEngineConstants::numCols;
        return CentreOf(row, index % SlotEngineConstants::numCols);
    }
};

}  // namespace quorvel
