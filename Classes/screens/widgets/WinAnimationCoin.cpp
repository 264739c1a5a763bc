/*
 * Flies a sprite along a straight line with two value tweens, one for each axis, that share easing
 * and duration. Either one hides the coin when it ends.
 */
#include "screens/widgets/WinAnimationCoin.h"

#include "TSYEngine/Tweens/Tweener.h"

namespace vodezeri {

using tessaly::Tweener;

WinAnimationCoin::WinAnimationCoin() = default;

WinAnimationCoin::~WinAnimationCoin() {
    // The tween callbacks capture this, so none may run once the coin is gone.
    Tweener::RemoveAllTweens();
}

void WinAnimationCoin::AddTweenFrom(engine::Point start, engine::Point end, float frames) {
    const auto fly = [&](float from, float to, void (TSYBasicObject::*place)(float)) {
        Tweener::AddTween(
            "EaseOutSine", from, to, static_cast<int>(frames), this, [this] { SetVisible(false); },
            [this, place](engine::Object* value) {
                (this->*place)(static_cast<float>(engine_extensions::Unbox<double>(value)));
            });
    };
    fly(start.x, end.x, &TSYBasicObject::SetCenterX);
    fly(start.y, end.y, &TSYBasicObject::SetCenterY);
}

}  // namespace vodezeri
