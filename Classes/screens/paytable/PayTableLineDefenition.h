#pragma once

#include <array>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"

namespace vodezeri {

// One pay line as the pay table shows it: a small 5 by 3 grid with the line's five cells lit in its colour. The
// twenty grids stand in four rows of five; they follow the camera. The sheet "paytable" must be loaded.
class PayTableLineDefenition {
public:
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;

    // `cells` are five texts of cell numbers, row by row from the top left. A line that is not five cells of the grid
    // is left out, and draws nothing.
    bool LoadContent(const engine::Array& cells, int lineIndex, engine::Color colour);
    void Draw();
    bool IsLoaded() const { return loaded_; }

    // Where the line's number ends: left of its first cell.
    float GetIndexX() const { return index_.x; }
    float GetIndexY() const { return index_.y; }

private:
    tessaly::TSYBasicObject box_;
    std::array<tessaly::TSYBasicObject, kReels> cells_;
    engine::Point index_;
    bool loaded_ = false;
};

}  // namespace vodezeri
