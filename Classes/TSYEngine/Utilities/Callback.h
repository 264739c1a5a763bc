#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace tessaly {

// A target and the function to call on it. It does not keep the target alive, and does nothing once that is gone.
// The function is a member function of the target, a lambda or nullptr, and may leave out the arguments.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    template <typename T, typename Function>
    Callback(T* target, Function function) : target_(target), function_(Bind(target, std::move(function))) {}

    // None once the target is gone.
    engine::Object* Target() const { return target_.get(); }
    explicit operator bool() const { return target_ && function_; }

    void operator()(Args... args) const {
        // Held, because the call may drop the target's last owner.
        const auto target = target_.Lock();
        if (target && function_) function_(args...);
    }

private:
    template <typename T, typename Function>
    static std::function<void(Args...)> Bind([[maybe_unused]] T* target, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return Bind(target, std::bind_front(function, target));
        } else if constexpr (std::is_null_pointer_v<Function> || std::is_invocable_v<Function, Args...>) {
            return function;
        } else {
            return [function](Args...) { function(); };
        }
    }

    engine::WeakRef<engine::Object> target_;
    std::function<void(Args...)> function_;
};

}  // namespace tessaly
