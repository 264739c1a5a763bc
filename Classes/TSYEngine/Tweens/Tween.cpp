/*
 * Plays a number from one value to another over a fixed count of frames. The constructor finds the
 * easing object by name in a table; each Run then computes one frame and hands it, boxed, to the
 * update callback. Run returns true when the tween is over and does not call the finish callback
 * itself.
 */
#include "TSYEngine/Tweens/Tween.h"

#include <string>
#include <utility>

#include "TSYEngine/Utilities/BoxedNumber.h"
#include "engine/core/Log.h"

namespace tessaly {

namespace {

// Converts to the base reference, so that all rows share one function type.
template <typename T>
engine::Ref<TweenObject> Make() {
    return engine::MakeRef<T>();
}

constexpr struct {
    std::string_view name;
    engine::Ref<TweenObject> (*make)();
} kEasings[] = {
    {kTweenEaseNone, Make<EaseNone>},
    {kTweenEaseInCubic, Make<EaseInCubic>},
    {kTweenEaseOutCubic, Make<EaseOutCubic>},
    {kTweenEaseInOutCubic, Make<EaseInOutCubic>},
    {kTweenEaseInQuad, Make<EaseInQuad>},
    {kTweenEaseOutQuad, Make<EaseOutQuad>},
    {kTweenEaseInOutQuad, Make<EaseInOutQuad>},
    {kTweenEaseInQuint, Make<EaseInQuint>},
    {kTweenEaseOutQuint, Make<EaseOutQuint>},
    {kTweenEaseInOutQuint, Make<EaseInOutQuint>},
    {kTweenEaseInBounce, Make<EaseInBounce>},
    {kTweenEaseOutBounce, Make<EaseOutBounce>},
    {kTweenEaseInOutBounce, Make<EaseInOutBounce>},
    {kTweenEaseInBack, Make<EaseInBack>},
    {kTweenEaseOutBack, Make<EaseOutBack>},
    {kTweenEaseInOutBack, Make<EaseInOutBack>},
    {kTweenEaseInExpo, Make<EaseInExpo>},
    {kTweenEaseOutExpo, Make<EaseOutExpo>},
    {kTweenEaseInOutExpo, Make<EaseInOutExpo>},
    {kTweenEaseInSine, Make<EaseInSine>},
    {kTweenEaseOutSine, Make<EaseOutSine>},
    {kTweenEaseInOutSine, Make<EaseInOutSine>},
    {kTweenEaseInCirc, Make<EaseInCirc>},
    {kTweenEaseOutCirc, Make<EaseOutCirc>},
    {kTweenEaseInOutCirc, Make<EaseInOutCirc>},
    {kTweenEaseInQuart, Make<EaseInQuart>},
    {kTweenEaseOutQuart, Make<EaseOutQuart>},
    {kTweenEaseInOutQuart, Make<EaseInOutQuart>},
    {kTweenEaseInElastic, Make<EaseInElastic>},
    {kTweenEaseOutElastic, Make<EaseOutElastic>},
    {kTweenEaseInOutElastic, Make<EaseInOutElastic>},
};

}  // namespace

Tween::Tween(std::string_view easing, float from, float to, int frames, Callback<> finish,
             Callback<engine::Object*> update)
    : easing_(makeObjectOfClass(easing)),
      start_(from),
      change_(to - from),
      duration_(frames),
      finish_(std::move(finish)),
      update_(std::move(update)),
      hadTarget_(Target() != nullptr) {}

engine::Ref<TweenObject> Tween::makeObjectOfClass(std::string_view name) {
    for (const auto& easing : kEasings) {
        if (easing.name == name) return easing.make();
    }
    // The copy adds the closing zero that %s needs and a string_view may lack.
    engine::Log("Unknown easing %s", std::string(name).c_str());
    return Make<EaseNone>();
}

bool Tween::Run() {
    // A target lost on the way ends the tween, even a paused one; a tween that began without a
    // target goes on.
    if (hadTarget_ && !Target()) return true;
    if (paused_) return false;
    if (frameCount_ >= duration_) return true;
    // Counting first makes the frames run from 1 to the duration. With 3 frames, three calls give
    // values, the last at t == d, and the fourth returns true. With 0 the first call ends it,
    // before any division by the duration.
    const double value = easing_->CalculatePositionWith(++frameCount_, start_, change_, duration_);
    if (update_) update_(engine_extensions::BoxedNumber<double>::numberWithValue(value).get());
    return false;
}

}  // namespace tessaly
