// Counts by replacing operator new, which AddressSanitizer needs for itself.
#ifndef __SANITIZE_ADDRESS__

#include <cstdlib>
#include <new>

#include "tests/slotengine/MachineTest.h"

namespace {

thread_local int allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace quorvel {
namespace {

using ReelAllocations = MachineTest;

TEST_F(ReelAllocations, NoneWhileTheReelsTurnOrAWinIsShown) {
    const auto countOver = [](int frames) {
        const int before = allocations;
        for (int frame = 0; frame < frames; ++frame) {
            Machine().Update(0);
            Machine().Draw();
        }
        return allocations - before;
    };
    Open({kWinningGrid});
    const int beforeSpin = allocations;
    StartSpin(player_, kWinningGrid);
    ASSERT_GT(allocations, beforeSpin) << "the counter is not in effect";
    EXPECT_EQ(countOver(60), 0);

    FinishSpin(player_, kWinningGrid);
    player_.Step(10);
    EXPECT_EQ(countOver(120), 0);
}

}  // namespace
}  // namespace quorvel

#endif
