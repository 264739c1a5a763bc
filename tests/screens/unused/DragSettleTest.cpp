/*
 * Drags a DragSettle with made-up finger positions and times, steps it until it rests and checks
 * the offset it rests on. A drag is Begin, some Moves and End, and after that Update is called
 * once a frame. The offset grows as the finger's position falls, so negative distances lead to
 * later pages.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "screens/widgets/DragSettle.h"

namespace vodezeri {
namespace {

// Three pages of 568 units, as far as 1136.
DragSettle Pages() {
    return DragSettle(568, 1136);
}

// Drags from 0 to `distance` (negative: towards the end) in steps of 10, over the seconds, and lets it settle.
int SettleAfterDrag(DragSettle& view, int distance, std::int64_t seconds = 0) {
    // The clock starts at 100, so End below is told exactly the given seconds later.
    view.Begin(0, 100);
    const int step = distance < 0 ? -10 : 10;
    // A distance of 0 makes no Move at all, which is a tap.
    for (int position = step; std::abs(position) <= std::abs(distance); position += step) view.Move(position);
    view.End(100 + seconds);
    // The cap ends the loop even if the view never comes to rest.
    for (int frame = 0; frame < 600 && view.IsSettling(); ++frame) view.Update();
    return view.Current();
}

// Settled on the page, 0 to 2.
DragSettle AtPage(int page) {
    DragSettle view = Pages();
    // For page 2 this is 868: past page 1 at 568 and well on the way to 1136.
    if (page > 0) SettleAfterDrag(view, -(568 * (page - 1) + 300));
    EXPECT_EQ(view.Current(), 568 * page);
    return view;
}

TEST(DragSettle, SettlesOnTheNextPageInTheDirectionOfTheDrag) {
    struct Case {
        int startPage;
        int distance;
        int settled;
    };
    for (const Case& test :
         {Case{0, -100, 568}, Case{0, -700, 1136}, Case{1, 100, 0}, Case{2, -100, 1136}, Case{0, 100, 0}}) {
        DragSettle view = AtPage(test.startPage);
        SettleAfterDrag(view, 0);  // a tap moves nothing
        EXPECT_EQ(view.Current(), 568 * test.startPage);
        EXPECT_EQ(SettleAfterDrag(view, test.distance), test.settled)
            << "from page " << test.startPage << " by " << test.distance;
    }
}

TEST(DragSettle, ResistsPastAnEndAndSpringsBack) {
    DragSettle view = Pages();
    view.Begin(0, 0);
    for (int position = 10; position <= 300; position += 10) view.Move(position);
    EXPECT_LT(view.Current(), 0);
    // A pull of 300 may show as about half of that, with one step of 10 to spare.
    EXPECT_GT(view.Current(), -150 - 10);
    view.End(0);
    for (int frame = 0; frame < 100; ++frame) view.Update();
    EXPECT_EQ(view.Current(), 0);
    EXPECT_FALSE(view.IsSettling());
}

TEST(DragSettle, ALongDragStopsPullingInsteadOfPullingBack) {
    DragSettle view = AtPage(2);
    view.Begin(0, 0);
    int deepest = 0;
    for (int position = -10; position >= -900; position -= 10) {
        view.Move(position);
        // The finger goes on in one direction, so the offset may stand still but not fall.
        EXPECT_GE(view.Current(), deepest);
        deepest = view.Current();
    }
}

TEST(DragSettle, AShortSlowDragFarFromItsPageGoesBack) {
    DragSettle view = AtPage(1);
    // Pulled 190 units back towards the first page over 200 seconds: 378 units from its start.
    view.Begin(0, 0);
    // 378 is nearer to 568 than to 0. The quick drag of 100 from the same page, in the cases
    // above, does turn the page.
    for (int position = 10; position <= 190; position += 10) view.Move(position);
    view.End(200);
    for (int frame = 0; frame < 100; ++frame) view.Update();
    EXPECT_EQ(view.Current(), 568);
}

TEST(DragSettle, ARowListSnapsToWholeRows) {
    DragSettle rows(45, 5 * 45);
    EXPECT_EQ(SettleAfterDrag(rows, -30), 45);
    // The drags add up: from 45 this one reaches about 105 and goes on to the next row, 135.
    EXPECT_EQ(SettleAfterDrag(rows, -60), 135);
    EXPECT_EQ(SettleAfterDrag(rows, -900), 225);
}

}  // namespace
}  // namespace vodezeri
