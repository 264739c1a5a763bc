#pragma once

#include <string_view>
#include <utility>

#include "TSYEngine/Tweens/Tween.h"
#include "TSYEngine/Utilities/BoxedNumber.h"

namespace tessaly {

// Animates plain numbers, one step a frame. A tween ends with its target. Game thread only.
class Tweener {
public:
    // The callbacks are member functions of the target, lambdas or nullptr. `update` gets each frame's value as an
    // engine::Object* (read it with engine_extensions::Unbox<double>); `finish` is called a frame after the last.
    // A tween beyond the 200th is logged and refused.
    template <typename T, typename Finish, typename Update>
    static void AddTween(std::string_view easing, float from, float to, int frames, T* target, Finish finish,
                         Update update) {
        Add(engine::MakeRef<Tween>(easing, from, to, frames, Callback<>(target, std::move(finish)),
                                   Callback<engine::Object*>(target, std::move(update))));
    }

    static void UpdateTweens();
    static bool IsTweenerActive();

    // Removed tweens do not call `finish`.
    static void RemoveAllTweens();
    static void RemoveTweensInAScreen(const engine::Object* target);
    static void PauseTweensInAScreen(const engine::Object* target);
    static void UnpauseTweensInAScreen(const engine::Object* target);

    // The list needs no setting up.
    static void Initialize() {}

private:
    static void Add(engine::Ref<Tween> tween);
};

}  // namespace tessaly
