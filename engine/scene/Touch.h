#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Set.h"

namespace engine {

// One finger: the same object from the moment it lands until it lifts.
class Touch : public Object {
public:
    // Window pixels, y downwards.
    Point LocationInView() const { return location_; }
    void SetLocationInView(Point location) { location_ = location; }

private:
    Point location_;
};

using TouchSet = Set<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace engine
