#include "tests/allocations/AllocationCounter.h"

#ifdef PAWFALL_COUNTS_ALLOCATIONS

#include <gtest/gtest.h>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"
#include "tests/TSYEngine/Stage.h"

namespace tessaly {
namespace {

// Every frame draws hundreds of sprites and letters, so neither may cost the heap anything.
TEST(Drawing, AllocatesNothingForASpriteOrAString) {
    support::Stage stage;
    const SheetLease sheet("art");
    TSYBasicObject turned("art/trimmed", {100, 100});
    turned.SetRotation(30);
    turned.SetFlipHorizontal(true);
    TSYBasicObject animated("flash/0", {50, 50});
    TSYFontManager font("block", 1);
    const std::string text = "ab ba\xE9";  // the last glyph stands in for a missing one

    int counted = -1;
    const auto drawFrames = [&](int frames) {
        stage.Draw([&] {
            const int before = support::AllocationsOnThisThread();
            for (int frame = 0; frame < frames; ++frame) {
                turned.Draw();
                animated.Draw();
                font.DrawString(100, 50, text, TextAlignment::Left);
            }
            counted = support::AllocationsOnThisThread() - before;
        });
    };
    drawFrames(1);  // the first draw may look its art up
    ASSERT_GT(support::AllocationsOnThisThread(), 0) << "the counter is not in effect";
    drawFrames(60);
    EXPECT_EQ(counted, 0);
}

}  // namespace
}  // namespace tessaly

#endif
