#pragma once

#include <utility>

#include "TSYEngine/Threads/Mutex.h"

namespace system_util {

// For the accessors of a field that a mutex guards.
template <typename T>
T ReadLocked(Mutex& mutex, const T& field) {
    const ScopedLock lock(mutex);
    return field;
}

template <typename T>
void WriteLocked(Mutex& mutex, T& field, T value) {
    const ScopedLock lock(mutex);
    std::swap(field, value);  // the old value is destroyed after the lock
}

}  // namespace system_util
