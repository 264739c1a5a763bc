#pragma once

#include <pthread.h>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"

namespace system_util {

// The body of a thread.
class ThreadArg {
public:
    virtual ~ThreadArg() = default;
    virtual void* Call() = 0;
};

// A body that calls a member function once. It owns the arguments and keeps the object alive.
template <typename T, typename... Args>
class ThreadArgImpl : public ThreadArg {
public:
    using Method = void (T::*)(Args...);

    ThreadArgImpl(T* object, Method method, Args... args)
        : object_(object), method_(method), args_(std::move(args)...) {}

    void* Call() override {
        std::apply([this](Args&... args) { (object_.get()->*method_)(std::move(args)...); }, args_);
        return nullptr;
    }

private:
    engine::Ref<T> object_;
    Method method_;
    std::tuple<Args...> args_;
};

// A POSIX thread. The running thread shares the body, so this object may go at any time.
class Thread {
public:
    explicit Thread(std::shared_ptr<ThreadArg> body) : body_(std::move(body)) {}
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // False without a body, or when the thread cannot be made.
    bool Start(bool detached);
    // Waits for a joinable thread. False at once for any other, leaving `result` alone.
    bool Join(void** result = nullptr);
    // Threads are never cancelled: each ends by returning from its body.
    bool Stop() { return true; }

private:
    static void* Call(void* body);

    std::shared_ptr<ThreadArg> body_;
    std::optional<pthread_t> joinable_;
};

// Runs a member function on a detached thread. False when the thread cannot be made.
template <typename T, typename... Args>
bool StartWorker(T* object, void (T::*method)(Args...), Args... args) {
    return Thread(std::make_shared<ThreadArgImpl<T, Args...>>(object, method, std::move(args)...)).Start(true);
}

void msleep(unsigned milliseconds);

}  // namespace system_util
