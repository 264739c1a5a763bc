/*
 * Moves objects towards their targets from one shared list of tweens. AddTween puts a tween in,
 * and UpdateTweens, meant to be called once a frame, steps them, runs the finish callbacks of
 * those that arrived and then sweeps the list. Removal from outside just sets a mark, which IsLive
 * reads, so a tween can still be in the list and count as gone.
 */
#include "TSYEngine/Tweens/TSYTweener.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "TSYEngine/Geometry/TSYUtils.h"
#include "engine/core/Log.h"

namespace tessaly {
namespace {

// Steps by a fraction would approach the target without reaching it, so the rest is jumped. With
// 100 to go and a divisor of 2, the tenth step leaves 0.098 and arrives.
constexpr float kArrivalDistance = 0.1f;

using Tweens = std::vector<engine::Ref<TSYTween>>;

// Tweens are only marked as removed, and swept out after an update, because callbacks may add and remove them.
Tweens& AllTweens() {
    static auto& tweens = *new Tweens;
    return tweens;
}

}  // namespace

// A divisor below 1 is raised to 1, which arrives on the first step.
TSYTween::TSYTween(TSYBasicObject& object, engine::Point target, int divisor, engine::Object* callbackTarget,
                   Callback onFinish, Callback onUpdate)
    : object_(&object),
      callbackTarget_(callbackTarget),
      hasCallbackTarget_(callbackTarget != nullptr),
      current_(object.GetCenter()),
      target_(target),
      divisor_(std::max(divisor, 1)),
      onFinish_(std::move(onFinish)),
      onUpdate_(std::move(onUpdate)) {}

bool TSYTween::Run() {
    if (paused_ || !IsLive()) return false;
    const auto divisor = static_cast<float>(divisor_);
    // Steps from the tween's own position, so a move made by other code meanwhile is overwritten.
    current_ = {current_.x + (target_.x - current_.x) / divisor, current_.y + (target_.y - current_.y) / divisor};
    const bool arrived = TSYUtils::DistanceBetween(current_.x, current_.y, target_.x, target_.y) <= kArrivalDistance;
    if (arrived) current_ = target_;
    object_.get()->SetCenter(current_);
    if (!arrived) Call(onUpdate_);
    return arrived;
}

bool TSYTween::IsLive() const {
    // A null weak reference alone cannot tell a lost target from one that was not given; the flag
    // does.
    return !removed_ && object_ && (callbackTarget_ || !hasCallbackTarget_);
}

void TSYTween::Call(const Callback& callback) const {
    // Both are held through the callback, which may drop the last other reference to them.
    const auto target = callbackTarget_.Lock();
    const auto object = object_.Lock();
    if (callback && target && IsLive()) callback(*object);
}

void TSYTweener::AddTween(TSYBasicObject& object, float targetX, float targetY, int divisor,
                          engine::Object* callbackTarget, TSYTween::Callback onFinish, TSYTween::Callback onUpdate,
                          bool /*flag*/) {
    // The running tween wins, even a paused one; to redirect an object, remove its tween first.
    if (IsTweenActiveForObject(object)) {
        engine::Log("\nError adding tween...already tweening object");
        return;
    }
    AllTweens().push_back(engine::MakeRef<TSYTween>(object, engine::Point{targetX, targetY}, divisor, callbackTarget,
                                                    std::move(onFinish), std::move(onUpdate)));
}

void TSYTweener::UpdateTweens() {
    Tweens& tweens = AllTweens();
    // Plain pointers suffice: the list keeps the tweens alive, and nothing is erased before the
    // end of this function.
    std::vector<TSYTween*> finished;
    // By index, over the tweens of the frame's start: one that a tween starts as it runs waits for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (tweens[i]->Run()) finished.push_back(tweens[i].get());
    }
    // Marked after the callbacks, since Call skips a removed tween. Until then the object counts
    // as tweening, so a finish callback cannot add a new tween for it.
    for (TSYTween* tween : finished) tween->Call(tween->onFinish_);
    for (TSYTween* tween : finished) tween->removed_ = true;
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsLive(); });
}

TSYTween* TSYTweener::Find(const TSYBasicObject& object) {
    for (const auto& tween : AllTweens()) {
        if (tween->IsLive() && tween->object_.get() == &object) return tween.get();
    }
    return nullptr;
}

bool TSYTweener::IsTweenerActive() {
    return std::any_of(AllTweens().begin(), AllTweens().end(), [](const auto& tween) { return tween->IsLive(); });
}

bool TSYTweener::IsTweenActiveForObject(const TSYBasicObject& object) {
    return Find(object) != nullptr;
}

bool TSYTweener::RemoveTweenOfObject(const TSYBasicObject& object) {
    TSYTween* tween = Find(object);
    if (tween) tween->removed_ = true;
    return tween != nullptr;
}

void TSYTweener::RemoveAllTweens() {
    for (const auto& tween : AllTweens()) tween->removed_ = true;
}

void TSYTweener::PauseTweensInAScreen(const engine::Object* callbackTarget) {
    SetPaused(callbackTarget, true);
}

void TSYTweener::UnpauseTweensInAScreen(const engine::Object* callbackTarget) {
    SetPaused(callbackTarget, false);
}

void TSYTweener::SetPaused(const engine::Object* callbackTarget, bool paused) {
    for (const auto& tween : AllTweens()) {
        // Null selects the tweens that have no callback target.
        if (tween->callbackTarget_.get() == callbackTarget) tween->paused_ = paused;
    }
}

}  // namespace tessaly
