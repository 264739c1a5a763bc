#pragma once

#include <string_view>

#include "TSYEngine/Tweens/Easing.h"
#include "TSYEngine/Utilities/Callback.h"

namespace tessaly {

// One running value tween. It reports a value on each of its frames, and is finished on the frame after the last.
class Tween : public engine::Object {
public:
    Tween(std::string_view easing, float from, float to, int frames, Callback<> finish,
          Callback<engine::Object*> update);

    // An unknown name is logged and eases like kTweenEaseNone.
    static engine::Ref<TweenObject> makeObjectOfClass(std::string_view name);

    // One frame. True when the tween has finished, or its target is gone.
    bool Run();
    void finishAndCleanUp() const { finish_(); }

    engine::Object* Target() const { return finish_.Target(); }
    void SetPaused(bool paused) { paused_ = paused; }

private:
    engine::Ref<TweenObject> easing_;
    float start_;
    float change_;
    int duration_;
    Callback<> finish_;
    Callback<engine::Object*> update_;
    bool hadTarget_;
    int frameCount_ = 0;
    bool paused_ = false;
};

}  // namespace tessaly
