#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// A coin that flies from one point to another and hides itself there. Its owner gives it its frames and shows it.
class WinAnimationCoin : public tessaly::TSYBasicObject {
public:
    WinAnimationCoin();
    // Ends every value tween of the game, not only its own.
    ~WinAnimationCoin() override;

    void AddTweenFrom(engine::Point start, engine::Point end, float frames);
};

}  // namespace vodezeri
