/*
 * Arms timers against the wall clock and fires them once the pool finds them due. Start builds a
 * timer, which then adds itself to the pool; the pool's passes call processCompleted, which runs
 * process directly or posts the timer so that the game thread does.
 */
#include "TSYEngine/Timers/TSYTimer.h"

#include <cmath>

#include "TSYEngine/Timers/TSYTimerPool.h"
#include "engine/core/Clock.h"

namespace tessaly {

TSYTimer::TSYTimer(Callback<> callback, bool inMainThread)
    : callback_(std::move(callback)), inMainThread_(inMainThread) {}

engine::Ref<TSYTimer> TSYTimer::Start(double seconds, Callback<> callback, bool repeat, bool inMainThread) {
    auto timer = engine::MakeRef<TSYTimer>(std::move(callback), inMainThread);
    timer->initTimerWithDuration(seconds, repeat);
    return timer;
}

void TSYTimer::PauseTimer() {
    TSYTimerPool::GetTimerPool().PauseTimer();
}

void TSYTimer::ResumeTimer() {
    TSYTimerPool::GetTimerPool().ResumeTimer();
}

void TSYTimer::initTimerWithDuration(double seconds, bool repeat) {
    invalidated_ = false;
    duration_ = seconds;
    repeat_ = repeat;
    setTimerTime(seconds);
    TSYTimerPool::GetTimerPool().AddToPool(this);
}

void TSYTimer::setTimerTime(double seconds) {
    // With the clock at 100, 1.5 seconds gives 101, and 0.5 gives 100, which is due at once.
    fireTime_ = std::trunc(static_cast<double>(engine::clock::Seconds()) + seconds);
}

void TSYTimer::process() {
    if (!repeat_) invalidate();
    callback_();
}

bool TSYTimer::processCompleted(double now) {
    if (now < fireTime_) return false;
    if (invalidated_ || !callback_) return true;
    // Armed first, so that whoever sees the timer fire also sees its next time.
    const bool repeat = repeat_;
    // The next time counts from now, not from the old fire time, so missed periods are not made
    // up.
    if (repeat) setTimerTime(duration_);
    if (inMainThread_) {
        TSYTimerPool::GetTimerPool().postToMainThread(this);
    } else {
        process();
    }
    return !repeat;
}

}  // namespace tessaly
