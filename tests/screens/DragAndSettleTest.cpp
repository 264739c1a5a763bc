#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "screens/widgets/DragAndSettle.h"

namespace vodezeri {
namespace {

// Three pages 568 units apart, as on the pay table.
constexpr DragAndSettle::Stops kPages{.low = 0, .high = 1136, .spacing = 568};
// Five rows of achievements, 140 apart, whose offsets run below 0.
constexpr DragAndSettle::Stops kRows{.low = -560, .high = 0, .spacing = 140};

constexpr std::int64_t kNow = 1000;

// Drags in steps of ten units or fewer, within one second.
void DragBy(DragAndSettle& view, int distance, std::int64_t seconds = kNow) {
    view.Begin(0, seconds);
    for (int finger = 0; finger != distance;) {
        finger += std::clamp(distance - finger, -10, 10);
        view.Move(finger);
    }
}

int Settle(DragAndSettle& view) {
    for (int frame = 0; frame < 1000 && view.IsSettling(); ++frame) view.Update();
    EXPECT_FALSE(view.IsSettling());
    return view.Position();
}

struct Drag {
    const char* what;
    DragAndSettle::Stops stops;
    int start;
    int finger;  // the finger's travel; the view moves the other way
    int released;
    int settled;
};

void PrintTo(const Drag& drag, std::ostream* out) {
    *out << drag.what;
}

class Drags : public testing::TestWithParam<Drag> {};

TEST_P(Drags, SettleOnTheNextStopInTheirDirection) {
    const Drag& drag = GetParam();
    DragAndSettle view(drag.stops);
    view.JumpTo(drag.start);
    DragBy(view, drag.finger);
    EXPECT_EQ(view.Position(), drag.released);
    view.End(kNow);
    EXPECT_EQ(Settle(view), drag.settled);
}

INSTANTIATE_TEST_SUITE_P(PagesAndRows, Drags,
                         testing::Values(Drag{"a short drag turns the page", kPages, 0, -100, 100, 568},
                                         Drag{"a long one still turns one page", kPages, 0, -500, 500, 568},
                                         Drag{"and back", kPages, 568, 100, 468, 0},
                                         Drag{"from the middle page on", kPages, 568, -300, 868, 1136},
                                         Drag{"past the first page, resisted", kPages, 0, 200, -140, 0},
                                         Drag{"past the last page, resisted", kPages, 1136, -200, 1276, 1136},
                                         Drag{"rows up", kRows, 0, 200, -200, -280},
                                         Drag{"rows down by less than a row", kRows, -560, -60, -500, -420},
                                         Drag{"rows down from between rows", kRows, -280, -80, -200, -140},
                                         Drag{"rows past the top", kRows, 0, -300, 152, 0},
                                         Drag{"rows past the bottom", kRows, -560, 300, -712, -560}),
                         [](const testing::TestParamInfo<Drag>& param) {
                             std::string name = param.param.what;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(DragAndSettle, SlowsAsItNearsItsStop) {
    DragAndSettle view(kPages);
    DragBy(view, -200);
    view.End(kNow);
    std::vector<int> steps;
    for (int last = view.Position(); view.IsSettling(); last = view.Position()) {
        view.Update();
        steps.push_back(view.Position() - last);
    }
    EXPECT_EQ(steps.front(), 25) << "at most 25 a frame";
    EXPECT_EQ(steps.back(), 1);
    EXPECT_TRUE(std::is_sorted(steps.rbegin(), steps.rend()));
}

TEST(DragAndSettle, ATapLeavesTheViewWhereItIs) {
    DragAndSettle view(kPages);
    view.JumpTo(568);
    view.Begin(240, kNow);
    view.End(kNow + 5);
    EXPECT_EQ(Settle(view), 568);
    EXPECT_EQ(view.DragLength(), 0);
}

// Sent toward the last page, the view is caught far from it by a short and slow drag back: it carries on to where
// it was going, unless the drag was released within the second it began.
TEST(DragAndSettle, AShortSlowDragFarFromItsStopGoesBackToWhereItWasGoing) {
    for (const std::int64_t held : {0, 30}) {
        DragAndSettle view(kPages);
        view.JumpTo(568);
        DragBy(view, -150);
        view.End(kNow);
        while (view.Position() < 890) view.Update();
        DragBy(view, 10, kNow + 1);
        view.End(kNow + 1 + held);
        EXPECT_EQ(Settle(view), held == 0 ? 568 : 1136) << "held for " << held << " s";
    }
}

// However far the finger goes on past an end, the view never comes back towards the finger.
TEST(DragAndSettle, ALongDragPastAnEndStopsPullingInsteadOfPullingBack) {
    DragAndSettle view(kPages);
    view.JumpTo(1136);
    view.Begin(0, kNow);
    int deepest = view.Position();
    for (int finger = -10; finger >= -900; finger -= 10) {
        view.Move(finger);
        EXPECT_GE(view.Position(), deepest) << "at " << finger;
        deepest = view.Position();
    }
}

}  // namespace
}  // namespace vodezeri
