// Counts allocations by replacing operator new, for the whole process.
#include <cstdlib>
#include <new>

#include "bench/game/Meters.h"

namespace {

// Per thread, so allocations on other threads do not disturb the count of the one being measured.
thread_local bool counting = false;
thread_local std::int64_t allocations = 0;

}  // namespace

void bench::CountAllocations(bool on) {
    counting = on;
    // Cleared when counting starts, not when it stops, so the total can still be read afterwards.
    if (on) allocations = 0;
}

std::int64_t bench::Allocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would look like a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
