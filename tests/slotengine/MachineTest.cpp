/*
 * Gives the machine tests one player, whose tables are rewritten while the fixture is built and
 * whose saved record is written by Open. A test therefore changes content, start_, xp_ or
 * hasEveryAchievement_ before it calls Open, then plays through player_ and checks balances with
 * ExpectGain.
 */
#include "tests/slotengine/MachineTest.h"

#include <utility>

#include "screens/GamePlayScreen.h"
#include "screens/WorldSelectionScreen.h"

namespace quorvel {

namespace {

class Canvas : public tessaly::TSYGameScreen {
public:
    Canvas(std::function<void()> update, std::function<void()> draw)
        : update_(std::move(update)), draw_(std::move(draw)) {}

    void Update(std::int64_t /*time*/) override { update_(); }
    void Draw() override { draw_(); }

private:
    std::function<void()> update_;
    std::function<void()> draw_;
};

std::string EveryAchievement() {
    Json::Value set;
    for (int i = 1; i <= vodezeri::kAchievementCount; ++i) set["a_" + std::to_string(i)] = 1;
    return set.toStyledString();
}

}  // namespace

MachineTest::MachineTest(const PlayerOptions& options) : player_(options) {
    player_.Content().EditContent("tables/levels.json", [](Json::Value& levels) {
        // A copy, because the first pass writes to levels[0] itself. Level i + 1 begins at 1000 *
        // i points, so the default 59,000 points are exactly level 60 and a few spins stay short
        // of 61.
        const Json::Value first = levels[0];
        for (int i = 0; i < 100; ++i) {
            levels[i] = first;
            levels[i]["id"] = i + 1;
            levels[i]["xpRequired"] = 1000 * i;
            levels[i]["rewardCoins"] = Json::Int64{kLevelReward};
        }
    });
    player_.Content().EditContent("tables/betamount.json", [](Json::Value& bets) {
        bets.resize(2);
        bets[0]["coins"] = Json::Int64{kPerLine};
        bets[1]["coins"] = 50;
        // With 10,000 coins the machine opens at the first bet, though the bet button still
        // reaches this one; a start of 5,000,000,000 opens here.
        bets[1]["coinRequired"] = 2'000'000'000;
    });
}

void MachineTest::Open(const std::vector<std::string>& grids, const std::string& machineId) {
    if (!grids.empty()) RigMachine(player_, machineId, grids);
    player_.PrepareRecord({{"coins", start_}, {"xp", xp_}},
                          {{"achievements_", hasEveryAchievement_ ? EveryAchievement() : "{}"}});
    EnterLobby(player_);
    OpenMachine(player_, machineId);
    player_.Log().Clear();
}

void MachineTest::Leave() {
    player_.PressBack();
    player_.RunUntilScreen<vodezeri::WorldSelectionScreen>();
}

// The gain counts from start_, not from the previous call, so a test with several spins passes the
// running sum.
void MachineTest::ExpectGain(Coins gain) {
    EXPECT_EQ(player_.Coins(), start_ + gain);
    if (Player::TopScreen<vodezeri::GamePlayScreen>()) {
        EXPECT_EQ(Machine().GetCoinBalance(), start_ + gain);
    }
    EXPECT_EQ(player_.CoinsOnServer(), start_ + gain);
}

void MachineTest::Overlay(std::function<void()> update, std::function<void()> draw) {
    tessaly::TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<Canvas>(std::move(update), std::move(draw)));
}

}  // namespace quorvel
