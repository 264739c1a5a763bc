/*
 * Runs the active number tweens from one process-wide list, in the order they were added. A call
 * to UpdateTweens gives the listed tweens one frame and drops a finished one before calling its
 * finish callback. Callbacks may add, remove or pause tweens during that pass, so removals go
 * through RemoveIf, which corrects the pass's place.
 */
#include "TSYEngine/Tweens/Tweener.h"

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"

namespace tessaly {

namespace {

constexpr std::size_t kMaxTweens = 200;

// Callbacks add and remove tweens in the middle of a pass, so the pass keeps its place here.
struct TweenList {
    std::vector<engine::Ref<Tween>> tweens;
    std::size_t next = 0;

    template <typename Predicate>
    void RemoveIf(Predicate doomed) {
        // Going backwards, an erase shifts only entries already tested. With next at 3, removing
        // entry 1 makes next 2, still the same upcoming tween.
        for (std::size_t i = tweens.size(); i-- > 0;) {
            if (!doomed(*tweens[i])) continue;
            tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < next) --next;
        }
    }
};

TweenList& List() {
    static auto& list = *new TweenList;
    return list;
}

void SetPaused(const engine::Object* target, bool paused) {
    for (const auto& tween : List().tweens) {
        if (tween->Target() == target) tween->SetPaused(paused);
    }
}

}  // namespace

void Tweener::Add(engine::Ref<Tween> tween) {
    if (List().tweens.size() == kMaxTweens) {
        engine::Log("Too many tweens");
        return;
    }
    List().tweens.push_back(std::move(tween));
}

void Tweener::UpdateTweens() {
    TweenList& list = List();
    // The size is read afresh for each step, so a tween that a callback adds runs in this same
    // pass.
    for (list.next = 0; list.next < list.tweens.size();) {
        // A copy of the reference, because the tween's own callback may remove it from the list
        // while it runs.
        const engine::Ref<Tween> tween = list.tweens[list.next++];
        if (!tween->Run()) continue;
        // Taken out first, so that finish can start another tween even when the list was full.
        list.RemoveIf([&](const Tween& other) { return tween == &other; });
        tween->finishAndCleanUp();
    }
}

bool Tweener::IsTweenerActive() {
    return !List().tweens.empty();
}

void Tweener::RemoveAllTweens() {
    List().RemoveIf([](const Tween&) { return true; });
}

void Tweener::RemoveTweensInAScreen(const engine::Object* target) {
    List().RemoveIf([&](const Tween& tween) { return tween.Target() == target; });
}

void Tweener::PauseTweensInAScreen(const engine::Object* target) {
    SetPaused(target, true);
}

void Tweener::UnpauseTweensInAScreen(const engine::Object* target) {
    SetPaused(target, false);
}

}  // namespace tessaly
