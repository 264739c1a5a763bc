/*
 * Counts allocations on the test's thread while the machine updates and draws, and expects none in
 * 60 frames of turning reels or 120 frames of a shown win.
 */
#include "tests/allocations/AllocationCounter.h"

#ifdef PAWFALL_COUNTS_ALLOCATIONS

#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using ReelAllocations = MachineTest;

TEST_F(ReelAllocations, NoneWhileTheReelsTurnOrAWinIsShown) {
    const auto countOver = [](int frames) {
        const int before = support::AllocationsOnThisThread();
        for (int frame = 0; frame < frames; ++frame) {
            // Driven directly, so that nothing the player's own frame step allocates is counted.
            Machine().Update(0);
            Machine().Draw();
        }
        return support::AllocationsOnThisThread() - before;
    };
    Open({kWinningGrid});
    const int beforeSpin = support::AllocationsOnThisThread();
    StartSpin(player_, kWinningGrid);
    // Starting a spin does allocate; if the count stood still here, the zeros below would prove
    // nothing.
    ASSERT_GT(support::AllocationsOnThisThread(), beforeSpin) << "the counter is not in effect";
    EXPECT_EQ(countOver(60), 0);

    FinishSpin(player_, kWinningGrid);
    player_.Step(10);
    EXPECT_EQ(countOver(120), 0);
}

}  // namespace
}  // namespace quorvel

#endif
