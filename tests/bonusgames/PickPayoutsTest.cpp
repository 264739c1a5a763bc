/*
 * Checks how the payouts of a round are ranked and how that ranking gives each pick its prize
 * tier.
 */
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "bonusgames/PickGame.h"

namespace vodezeri {
namespace {

// The tiers are 3 for the highest payout, 2 for the second, 1 for any other win and 0 for nothing.
struct PayoutCase {
    std::array<int, kPicks> payouts;
    TopPayouts top;
    std::array<int, kPicks> tiers;
};

TEST(PickPayouts, TheTopThreeChooseEachPicksPrize) {
    const std::vector<PayoutCase> cases{
        // A highest payout that stands twice moves the next one up to second.
        {{5, 5, 3, 2, 1}, {5, 3, 0}, {3, 3, 2, 1, 1}},
        {{40, 100, 50, 80, 60}, {100, 80, 60}, {1, 3, 1, 2, 1}},
        {{0, 160, 60, 120, 90}, {160, 120, 90}, {0, 3, 1, 2, 1}},
        {{1, 2, 3, 4, 5}, {5, 4, 3}, {1, 1, 1, 2, 3}},
        {{7, 7, 7, 7, 7}, {7, 7, 0}, {2, 2, 2, 2, 2}},
        {{0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const PayoutCase& test : cases) {
        const TopPayouts top = HighestPayoutsOf(test.payouts);
        EXPECT_EQ(top.highest, test.top.highest) << test.payouts[0];
        EXPECT_EQ(top.second, test.top.second) << test.payouts[0];
        EXPECT_EQ(top.third, test.top.third) << test.payouts[0];
        // If all picks pay 7, the highest and the second are both 7, and the tier is 2, not 3. The
        // third payout gets no tier of its own: in 1 to 5, the 3 ranks with the 1.
        for (int i = 0; i < kPicks; ++i) EXPECT_EQ(TierOf(test.payouts[i], top), test.tiers[i]) << i;
    }
}

}  // namespace
}  // namespace vodezeri
