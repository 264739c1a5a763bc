#pragma once

#include <atomic>
#include <utility>

#include "TSYEngine/Utilities/Callback.h"

namespace tessaly {

// Calls a target after a number of wall-clock seconds, once or repeatedly. It resolves to whole seconds and ends with
// its target. Create timers on the game thread.
class TSYTimer : public engine::Object {
public:
    TSYTimer(Callback<> callback, bool inMainThread);

    // The selector runs on the timer thread, so its target must not be destroyed just as the timer falls due.
    template <typename T, typename Selector>
    static engine::Ref<TSYTimer> setTimerWithDuration(double seconds, T* target, Selector selector, bool repeat) {
        return Start(seconds, {target, std::move(selector)}, repeat, false);
    }
    // The selector runs on the game thread, at the start of the frame after the timer fell due.
    template <typename T, typename Selector>
    static engine::Ref<TSYTimer> setTimerWithDurationInMainThread(double seconds, T* target, Selector selector,
                                                                  bool repeat) {
        return Start(seconds, {target, std::move(selector)}, repeat, true);
    }

    // Both are for all timers.
    static void PauseTimer();
    static void ResumeTimer();

    // Arms the timer and adds it to the pool.
    void initTimerWithDuration(double seconds, bool repeat);
    // Sets the fire time to so many seconds from now.
    void setTimerTime(double seconds);
    // The timer is dropped when it next falls due. A call already handed to the game thread still takes place.
    void invalidate() { invalidated_ = true; }

    void process();
    // The pool's check: fires the timer if it is due. True when the timer leaves the pool.
    bool processCompleted(double now);

    // The fire time, in seconds since the epoch.
    double getDurationTime() const { return fireTime_; }
    void setDurationTime(double fireTime) { fireTime_ = fireTime; }
    double getDuration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    bool getCanRepeate() const { return repeat_; }
    void setCanRepeate(bool repeat) { repeat_ = repeat; }
    bool getCanInvalidate() const { return invalidated_; }
    void setCanInvalidate(bool invalidated) { invalidated_ = invalidated; }
    bool getCanCallInMainThread() const { return inMainThread_; }
    void setCanCallInMainThread(bool inMainThread) { inMainThread_ = inMainThread; }

private:
    static engine::Ref<TSYTimer> Start(double seconds, Callback<> callback, bool repeat, bool inMainThread);

    const Callback<> callback_;
    std::atomic<bool> inMainThread_;
    std::atomic<double> fireTime_{0};
    std::atomic<double> duration_{0};
    std::atomic<bool> repeat_{false};
    std::atomic<bool> invalidated_{false};
};

}  // namespace tessaly
