/*
 * Evaluates hand-written grids against a small paytable and checks line wins, free spins, bonus
 * and multipliers. The fixture loads the free-spin table, the grid and symbols, the lines and the
 * pays into shared state, which the evaluators then read. Most tests use PWFSlotStateEvaluator;
 * the last one shows where the base SlotStateEvaluator pays differently.
 */
#include <gmock/gmock.h>

#include "DataManagers/requests/ServerReply.h"
#include "slotengine/spin/PWFSlotStateEvaluator.h"
#include "slotengine/spin/SlotMachineUtils.h"
#include "tests/player/steps/MachineSteps.h"
#include "tests/support/LogWatcher.h"

namespace quorvel {
namespace {

using support::GridOf;
using testing::ElementsAre;

// The numbers arrive as strings. Three reels with the free-spin symbol must give 7 spins and four
// must give 12.
constexpr char kContent[] = R"({"result": {"content": {"freespinCount": [
    {"symbolCount": "3", "freespinCount": "7"}, {"symbolCount": "4", "freespinCount": "12"}]}}})";

class EvaluatorTest : public testing::Test {
protected:
    EvaluatorTest() {
        vodezeri::GameData::GetInstance().GetGameDataResponse(vodezeri::ServerReply(kContent));
        PWFSlotStateEvaluator::SetGridAndSymbols();
        PWFSlotStateEvaluator::SetLines();
        // The symbols from 3 to 8 pay nothing, and fill the cells that do not matter.
        SlotMachineUtils& utils = SlotMachineUtils::GetInstance();
        // Place n - 1 holds the pay for n in a row: three 1s pay 5, while 2s pay from a pair
        // upwards. Id 9 is the wild, written W in the grids.
        utils.SetPaytableValueForId({0, 0, 5, 20, 100}, 1);
        utils.SetPaytableValueForId({0, 2, 10, 50, 300}, 2);
        utils.SetPaytableValueForId({0, 7, 70, 700, 7000}, 9);
    }
};

TEST_F(EvaluatorTest, PaysTheMiddleLineAsWorkedOutByHand) {
    // Leading wilds can pay twice. WW112 is four 1s for 20 plus a pair of wilds for 7, and WWWW2
    // is five 2s for 300 plus four wilds for 700; only the first part goes into the line's entry.
    // WW345 has no entry, since three 3s pay nothing, yet the wild pair still brings 7. A run must
    // start at the left, so 12121 pays nothing.
    const struct {
        const char* line;
        int total;
        int recorded;  // the line's own entry, or 0 for none
        int longestRun;
    } cases[] = {
        {"12121", 0, 0, 0},           {"11211", 0, 0, 0},
        {"22111", 2, 2, 2},           {"11121", 5, 5, 3},
        {"1W1W1", 100, 100, 5},       {"W2133", 2, 2, 2},
        {"WW112", 20 + 7, 20, 4},     {"WW345", 7, 0, 0},
        {"WWWW2", 300 + 700, 300, 5}, {"WWWWW", 7000 + 700, 7000, 0},
        {"WWWF1", 0, 0, 0},           {"WFFFF", 0, 0, 0},
        {"FWFF1", 0, 0, 0},           {"FFF11", 2, 2, 0},
        {"FFFFF", 10, 10, 0},         {"BBBW1", 0, 0, 0},
    };
    PWFSlotStateEvaluator evaluator;
    support::LogWatcher log;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.line);
        log.Clear();
        // One line at 10 coins is played, so 22111 pays 2 * 10. The rows above and below hold only
        // symbols that pay nothing.
        const auto result = evaluator.EvaluateState(GridOf(std::string("34343 ") + test.line + " 56565"), 1, 10);
        EXPECT_EQ(result->totalWin, 10 * test.total);
        EXPECT_EQ(result->winLineAmounts.empty() ? 0 : result->winLineAmounts[0], 10 * test.recorded);
        EXPECT_EQ(result->longestRun, test.longestRun);
        EXPECT_EQ(log.Count("5 Wilds"), std::string_view(test.line) == "WWWWW" ? 1 : 0);
    }
}

TEST_F(EvaluatorTest, RecordsEveryPlayedLineInOrder) {
    const Grid grid = GridOf("1W134 52W26 27878");
    PWFSlotStateEvaluator evaluator;
    const auto result = evaluator.EvaluateState(grid, 20, 3);
    EXPECT_THAT(result->winLineIndexes, ElementsAre(1, 4, 5, 10, 15, 19));
    EXPECT_THAT(result->winLineSymbols, ElementsAre(1, 2, 1, 2, 1, 1));
    EXPECT_THAT(result->winLineSymbolCounts, ElementsAre(3, 2, 3, 4, 3, 3));
    // At 3 coins a line, three 1s give 15, two 2s give 6 and four 2s give 150, which adds up to
    // 216.
    EXPECT_THAT(result->winLineAmounts, ElementsAre(15, 6, 15, 150, 15, 15));
    EXPECT_EQ(result->totalWin, 216);
    EXPECT_EQ(result->grid, grid);

    EXPECT_EQ(evaluator.EvaluateState(grid, 5, 3)->totalWin, 21);
    EXPECT_EQ(evaluator.EvaluateState(grid, -1, 3)->totalWin, 0);
}

TEST_F(EvaluatorTest, ScattersCountOnceForEachReelAnywhere) {
    // In F3434 F6565 F878F the first reel shows three F but counts once, so with the last reel
    // there are only two and no free spins. The final grid triggers both features together.
    const struct {
        const char* grid;
        int freeSpins;
        bool bonus;
    } cases[] = {
        {"F3434 56F65 7878F", 7, false}, {"F34F4 56F65 7878F", 12, false}, {"F3434 F6565 F878F", 0, false},
        {"B3434 56B65 7878B", 0, true},  {"B3434 B6565 B878B", 0, false},  {"BFBFB 56565 7878F", 7, true},
    };
    PWFSlotStateEvaluator evaluator;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.grid);
        const auto result = evaluator.EvaluateState(GridOf(test.grid), 1, 10);
        EXPECT_EQ(result->freeSpinsWon, test.freeSpins);
        EXPECT_EQ(result->isFreeSpinTriggered, test.freeSpins > 0);
        EXPECT_EQ(result->isBonusTriggered, test.bonus);
        EXPECT_EQ(result->totalWin, 0);
    }
}

TEST_F(EvaluatorTest, MultipliersHoldForOneEvaluationAndWinsGoBeyond32Bits) {
    const Grid grid = GridOf("34343 WW222 56565");
    PWFSlotStateEvaluator evaluator;
    SlotStateEvaluator::Multipliers bySymbol;
    bySymbol.fill(1);
    bySymbol[2] = 3;
    evaluator.SetSymbolMultipliers(bySymbol);
    evaluator.SetLineMultipliers(2);
    // Five 2s and the leading pair of wilds make 307, and the multipliers 3 and 2 apply to both
    // parts. The win is 18,420,000,000, hence the 64-bit literal.
    EXPECT_EQ(evaluator.EvaluateState(grid, 1, 10'000'000)->totalWin, 307LL * 6 * 10'000'000);
    // The multipliers were not set again, so this evaluation pays the plain 307.
    EXPECT_EQ(evaluator.EvaluateState(grid, 1, 1)->totalWin, 307);
}

TEST_F(EvaluatorTest, GenericRulesPayTheScatterButNotLeadingWilds) {
    SlotStateEvaluator evaluator;
    // Only the four 1s pay, 20 * 10; the leading pair of wilds adds nothing under these rules.
    EXPECT_EQ(evaluator.EvaluateState(GridOf("34343 WW112 56565"), 1, 10)->totalWin, 200);

    const auto result = evaluator.EvaluateState(GridOf("343F3 FFF12 56565"), 2, 10);
    // F shows on four reels, for which the loaded table would give 12; the generic rules give 10.
    EXPECT_EQ(result->freeSpinsWon, 10);
    EXPECT_EQ(result->scatterWin, 100);
    EXPECT_EQ(result->totalWin, 100 + 15 * 10 * 2);
}

}  // namespace
}  // namespace quorvel
