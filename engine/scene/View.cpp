/*
 * Turns the host's pointer ids into Touch objects that last from landing to lifting, and leaves
 * out the pointers that do not fit the phase.
 */
#include "engine/scene/View.h"

#include "engine/scene/Director.h"

namespace engine {

View& View::GetInstance() {
    static auto& instance = *new View;
    return instance;
}

void View::HandleTouches(TouchPhase phase, std::span<const Pointer> pointers) {
    const bool landing = phase == TouchPhase::Began;
    const bool lifting = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    TouchSet touches;
    for (const Pointer& pointer : pointers) {
        // Landing needs an unknown id, the other phases a known one: an id that lands twice gives
        // true == true and is skipped.
        if (fingers_.contains(pointer.id) == landing) continue;
        Ref<Touch>& touch = fingers_[pointer.id];
        if (landing) touch = MakeRef<Touch>();
        touch->SetLocationInView(pointer.location);
        // Has to come before the erase, which destroys the map entry that the reference is bound
        // to.
        touches.Add(touch);
        if (lifting) fingers_.erase(pointer.id);
    }
    if (!touches.empty()) Director::GetInstance().HandleTouches(phase, touches);
}

}  // namespace engine
