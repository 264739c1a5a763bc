/*
 * Keeps one list of timers and one worker thread that checks it about every 50 milliseconds.
 * Adding a timer starts the worker if none runs; a pass works on a copy of the list and removes
 * the timers that are done. Timers for the game thread travel there as a notification, which the
 * pool itself observes.
 */
#include "TSYEngine/Timers/TSYTimerPool.h"

#include <utility>

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Threads/Thread.h"
#include "engine/core/Clock.h"

namespace tessaly {

using system_util::ScopedLock;

namespace {

constexpr char kProcessInMainThread[] = "ProcessInMainThread";
constexpr unsigned kMillisecondsBetweenPasses = 50;

}  // namespace

TSYTimerPool& TSYTimerPool::GetTimerPool() {
    // Not destroyed at exit, so a worker still running then keeps a valid pool.
    static auto& instance = *new TSYTimerPool;
    return instance;
}

TSYTimerPool::TSYTimerPool() {
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &TSYTimerPool::processInMainThread,
                                                                  kProcessInMainThread);
}

void TSYTimerPool::AddToPool(engine::Ref<TSYTimer> timer) {
    const ScopedLock lock(listLock_);
    timers_.push_back(std::move(timer));
    // If the thread cannot be made, the flag stays false and the timer waits in the list until a
    // later add tries again.
    if (!threadRunning_) threadRunning_ = system_util::StartWorker(this, &TSYTimerPool::MethodForThread);
}

void TSYTimerPool::postToMainThread(engine::Ref<TSYTimer> timer) {
    TSYNotificationCenter::sharedNotificationCenter().postNotification(kProcessInMainThread, std::move(timer));
}

bool TSYTimerPool::IsThreadRunning() const {
    const ScopedLock lock(listLock_);
    return threadRunning_;
}

void TSYTimerPool::processInMainThread(engine::Object* timer) {
    if (auto* due = dynamic_cast<TSYTimer*>(timer)) due->process();
}

void TSYTimerPool::MethodForThread() {
    std::vector<engine::Ref<TSYTimer>> timers;  // a copy, so that no lock is held while a selector runs
    while (CopyTimersOrEnd(timers)) {
        const auto now = static_cast<double>(engine::clock::Seconds());
        for (const auto& timer : timers) {
            // The pause is read again for each timer, so it takes hold within a pass. Fire times
            // do not shift meanwhile: a timer that fell due during a pause fires on the first pass
            // after it.
            if (!paused_ && timer->processCompleted(now)) Remove(timer.get());
        }
        // Lets go of removed timers before the sleep, not after it.
        timers.clear();
        system_util::msleep(kMillisecondsBetweenPasses);
    }
}

// The thread decides to end under the list's lock, so a timer added at that moment starts a new one.
bool TSYTimerPool::CopyTimersOrEnd(std::vector<engine::Ref<TSYTimer>>& copy) {
    const ScopedLock lock(listLock_);
    copy = timers_;
    threadRunning_ = !timers_.empty();
    return threadRunning_;
}

void TSYTimerPool::Remove(const TSYTimer* timer) {
    const ScopedLock lock(listLock_);
    std::erase(timers_, timer);
}

}  // namespace tessaly
