/*
 * Replaces the program's global operator new and delete with malloc and free, and counts the
 * allocations of each thread apart.
 */
#include "tests/allocations/AllocationCounter.h"

#ifdef PAWFALL_COUNTS_ALLOCATIONS

#include <cstdlib>
#include <new>

#include "tests/support/FixtureWork.h"

namespace {

thread_local int allocations = 0;

}  // namespace

int support::AllocationsOnThisThread() {
    return allocations;
}

void* operator new(std::size_t size) {
    if (!support::FixtureWork::IsUnderway()) ++allocations;
    // malloc may answer a size of zero with null, which would pass for a failure here, so one byte
    // is requested.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

#endif
