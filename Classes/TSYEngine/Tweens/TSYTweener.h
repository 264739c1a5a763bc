#pragma once

#include <functional>

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace tessaly {

// Glides one object's centre towards a point, by the same fraction of what is left each frame.
class TSYTween : public engine::Object {
public:
    using Callback = std::function<void(TSYBasicObject& moved)>;

    TSYTween(TSYBasicObject& object, engine::Point target, int divisor, engine::Object* callbackTarget,
             Callback onFinish, Callback onUpdate);

    // One frame's step; true once the object stands on the target.
    bool Run();

private:
    friend class TSYTweener;

    bool IsLive() const;
    void Call(const Callback& callback) const;

    engine::WeakRef<TSYBasicObject> object_;
    engine::WeakRef<engine::Object> callbackTarget_;
    bool hasCallbackTarget_;
    engine::Point current_;
    engine::Point target_;
    int divisor_;
    Callback onFinish_;
    Callback onUpdate_;
    bool paused_ = false;
    bool removed_ = false;
};

// Runs the object tweens, at most one to an object. A tween whose object or callback target is gone is dropped. Game
// thread only.
class TSYTweener {
public:
    // The callbacks run only with a callback target; either may be empty.
    static void AddTween(TSYBasicObject& object, float targetX, float targetY, int divisor,
                         engine::Object* callbackTarget = nullptr, TSYTween::Callback onFinish = {},
                         TSYTween::Callback onUpdate = {}, bool flag = false);
    static void UpdateTweens();

    static bool IsTweenerActive();
    static bool IsTweenActiveForObject(const TSYBasicObject& object);
    // Neither runs a callback.
    static bool RemoveTweenOfObject(const TSYBasicObject& object);
    static void RemoveAllTweens();
    static void PauseTweensInAScreen(const engine::Object* callbackTarget);
    static void UnpauseTweensInAScreen(const engine::Object* callbackTarget);

private:
    static TSYTween* Find(const TSYBasicObject& object);
    static void SetPaused(const engine::Object* callbackTarget, bool paused);
};

}  // namespace tessaly
