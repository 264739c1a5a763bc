/*
 * Runs spins locally and checks the sums: SlotGameManager gets fixed reels and must work out wins,
 * scatters and coins, while SlotMachineCore must answer in JSON. Both tests first set state in
 * singletons, the paytable or the player's coins, which outlives them within the process.
 */
#include <gmock/gmock.h>

#include "DataManagers/UserData.h"
#include "DataManagers/requests/JsonView.h"
#include "slotengine/spin/SlotMachineUtils.h"
#include "slotengine/unused/SlotMachineCore.h"

namespace vodezeri {
namespace {

using testing::Each;
using testing::ElementsAre;

// Each reel is one symbol throughout.
SlotGameManager::Reels ReelsOf(std::array<int, 5> symbols) {
    SlotGameManager::Reels reels;
    // Keys count from 1. With a single symbol on the strip, the outcome is the same wherever the
    // reel stops.
    for (int reel = 0; reel < 5; ++reel) reels["reel_" + std::to_string(reel + 1)] = {symbols[reel]};
    return reels;
}

TEST(SlotGameManager, PaysLinesAndScattersAndKeepsItsOwnBooks) {
    quorvel::SlotMachineUtils::GetInstance().SetPaytableValueForId({0, 0, 5, 20, 100}, 1);
    SlotGameManager game;
    // Symbol 9 stands in for 1, so both lines hold three of a kind: 5 from the paytable times the
    // bet of 10 is 50 each. Two lines cost 20 and win 100. Slots 4, 9 and 14 are the last reel,
    // filled with 11.
    ASSERT_TRUE(game.startSpin(ReelsOf({9, 1, 9, 2, 11}), 10, 2, 1000, 0, false));
    EXPECT_THAT(game.getWinnerLines(), ElementsAre(0, 1));
    EXPECT_THAT(game.getLineCoins(), Each(50));
    EXPECT_THAT(game.getWinnerSlots(), ElementsAre(9, 1, 9, 1));
    EXPECT_THAT(game.getZoomingSlots(), ElementsAre(0, 1, 2, 4, 5, 6, 7, 9, 14));
    EXPECT_TRUE(game.getMiniGameFlag());
    EXPECT_EQ(game.getCoins(), 1000 - 20 + 100);

    // A free spin takes one of the two left and gains five, and the stake of 200 is not charged.
    ASSERT_TRUE(game.startSpin(ReelsOf({9, 10, 2, 3, 4}), 10, 20, 1000, 2, false));
    EXPECT_EQ(game.getFreeSpinsRemaining(), 2 - 1 + 5);
    EXPECT_EQ(game.getCoins(), 1000);

    EXPECT_FALSE(game.startSpin(ReelsOf({1, 1, 1, 1, 1}), 10, 21, 1000, 0, false));
    EXPECT_FALSE(game.startSpin({{"reel_1", {}}}, 10, 20, 1000, 0, false));
}

TEST(SlotMachineCore, AnswersInTheShapeOfAServerReply) {
    SlotMachineCore core;
    const auto spin = [&core](bool isFirst) {
        core.Spin("player", 10, 20, isFirst, "42", false);
        return ParseJson(core.GetSpinResult())["result"];
    };
    // The stake is 10 times 20, so 199 is one coin short and 200 is just enough.
    UserData::GetInstance().SetTotalCoins(199);
    EXPECT_EQ(spin(false)["message"], "Not enough coins");
    EXPECT_EQ(spin(false)["success"], false);

    UserData::GetInstance().SetTotalCoins(200);
    const Json::Value result = spin(false);
    EXPECT_EQ(result["message"], "Spin received successfully");
    EXPECT_EQ(result["requestId"], "42");
    EXPECT_EQ(result["spin"].size(), 15U);
    // The stake used up the whole balance, so the score is the gain alone.
    EXPECT_EQ(result["score"].asInt64(), result["scoreGained"].asInt64());
    EXPECT_THAT(result.getMemberNames(),
                testing::IsSupersetOf({"winnerLines", "winLineCoins", "winnerSlots", "zoomingSlots",
                                       "freeSpinRemaining", "miniGameEnable", "success"}));
    EXPECT_EQ(spin(true)["message"], "default call successfull");
}

}  // namespace
}  // namespace vodezeri
