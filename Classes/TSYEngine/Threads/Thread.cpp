/*
 * Starts, joins and detaches POSIX threads; as pthread_create passes a single void pointer, a
 * heap-held shared_ptr carries the body across, and Call takes it over.
 */
#include "TSYEngine/Threads/Thread.h"

#include <chrono>
#include <thread>

namespace system_util {

Thread::~Thread() {
    // Without a join or detach, a finished thread would keep its resources.
    if (joinable_) pthread_detach(*joinable_);
}

bool Thread::Start(bool detached) {
    if (!body_ || joinable_) return false;
    auto* share = new std::shared_ptr<ThreadArg>(body_);
    pthread_t id{};
    if (pthread_create(&id, nullptr, &Thread::Call, share) != 0) {
        // No thread took the share over, so it is freed here.
        delete share;
        return false;
    }
    if (detached) {
        pthread_detach(id);
    } else {
        joinable_ = id;
    }
    return true;
}

bool Thread::Join(void** result) {
    // A failed join keeps the id, so the destructor still detaches it.
    if (!joinable_ || pthread_join(*joinable_, result) != 0) return false;
    joinable_.reset();
    return true;
}

void* Thread::Call(void* body) {
    const std::unique_ptr<std::shared_ptr<ThreadArg>> share(static_cast<std::shared_ptr<ThreadArg>*>(body));
    return (*share)->Call();
}

void msleep(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace system_util
