#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace tessaly {

// A drawable object that turns in three dimensions about its rotation centre, and shows only the side that faces the
// viewer: at 180 degrees about x or y it is seen from behind, and not drawn.
class DoNBasicObject : public TSYBasicObject {
public:
    using TSYBasicObject::TSYBasicObject;

    // Degrees.
    float getRotationX() const { return rotationX_; }
    void setRotationX(float degrees) { rotationX_ = degrees; }
    float getRotationY() const { return rotationY_; }
    void setRotationY(float degrees) { rotationY_ = degrees; }
    float getRotationZ() const { return rotationZ_; }
    void setRotationZ(float degrees) { rotationZ_ = degrees; }

    void PreDraw() override;
    void PostDraw() override;

private:
    float rotationX_ = 0;
    float rotationY_ = 0;
    float rotationZ_ = 0;
};

}  // namespace tessaly
