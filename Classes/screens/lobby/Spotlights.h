#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// The lobby's two beams, which swing against each other, and their stands. The sheet "light" must be loaded.
class Spotlights {
public:
    Spotlights();

    void Update();
    void Draw();

private:
    tessaly::TSYBasicObject left_{"light/light"};
    tessaly::TSYBasicObject right_{"light/light"};
    tessaly::TSYBasicObject leftStand_{"light/stand"};
    tessaly::TSYBasicObject rightStand_{"light/stand"};
    float direction_ = 1;
    bool turnsThisFrame_ = true;
};

}  // namespace vodezeri
