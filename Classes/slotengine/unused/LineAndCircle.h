#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"

namespace vodezeri {

// A ready-made picture of one payline, with a turning ring to mark a place on it.
class LineAndCircle : public engine::Object {
public:
    // Lines count from 1.
    LineAndCircle(int lineNumber, engine::Point lineCentre, engine::Point ringCentre);

    void Draw();

private:
    tessaly::SheetLease sheet_{"common"};
    tessaly::TSYBasicObject line_;
    tessaly::TSYBasicObject ring_;
};

}  // namespace vodezeri
