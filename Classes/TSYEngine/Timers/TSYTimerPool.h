#pragma once

#include <atomic>
#include <vector>

#include "TSYEngine/Threads/Mutex.h"
#include "TSYEngine/Timers/TSYTimer.h"

namespace tessaly {

// Holds the pending timers and checks them against the clock, on a thread that lasts only while there are any.
class TSYTimerPool : public engine::Object {
public:
    // The first call belongs to the game thread; the rest is safe from any.
    static TSYTimerPool& GetTimerPool();

    void AddToPool(engine::Ref<TSYTimer> timer);
    // Has the timer processed at the start of the next frame.
    void postToMainThread(engine::Ref<TSYTimer> timer);
    void PauseTimer() { paused_ = true; }
    void ResumeTimer() { paused_ = false; }
    bool IsThreadRunning() const;

private:
    TSYTimerPool();

    void processInMainThread(engine::Object* timer);
    void MethodForThread();
    bool CopyTimersOrEnd(std::vector<engine::Ref<TSYTimer>>& copy);
    void Remove(const TSYTimer* timer);

    std::atomic<bool> paused_{false};
    mutable system_util::Mutex listLock_;  // guards the two members below
    std::vector<engine::Ref<TSYTimer>> timers_;
    bool threadRunning_ = false;
};

}  // namespace tessaly
