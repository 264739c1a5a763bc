/*
 * Brings a machine to its pick game and checks the return from it. The payouts are written into
 * the game data before the machine opens, and the bonus spin then leads to the tutorial.
 */
#include "tests/bonusgames/PickGameTest.h"

#include "screens/GamePlayScreen.h"

namespace quorvel {

void PickGameTest::OpenPickGame(const std::string& machineId, const std::vector<Payouts>& rounds) {
    player_.Content().EditContent("tables/bonusPayoutsv2.json", [&](Json::Value& table) {
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& entry : table) {
            // Drops the machine's own rounds and keeps those of the others, so an empty list of
            // rounds leaves it without payouts.
            if (!entry["id"].asString().starts_with(machineId + "_round")) kept.append(entry);
        }
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            Json::Value entry;
            // The table counts from 1: round 0 becomes "_round1", and its pick 0 is stored as
            // "pick1".
            entry["id"] = machineId + "_round" + std::to_string(round + 1);
            for (int pick = 0; pick < vodezeri::kPicks; ++pick) {
                entry["pick" + std::to_string(pick + 1)] = rounds[round][pick];
            }
            kept.append(entry);
        }
        table = kept;
    });
    OpenPickGame(machineId);
}

void PickGameTest::OpenPickGame(const std::string& machineId) {
    Open({kBonusGrid, kLosingGrid}, machineId);
    Spin(player_, kBonusGrid);
    RunUntilPickGameTutorial(player_);
}

void PickGameTest::ContinueAndPlayOn(Coins total) {
    TapResultContinue(player_);
    PlayOn(total);
}

void PickGameTest::PlayOn(Coins total) {
    player_.RunUntilScreen<vodezeri::GamePlayScreen>();
    RunUntilMachineIdle(player_);
    // The bonus spin has cost one bet. The losing spin below costs a second one and wins nothing.
    ExpectGain(total - kBet);
    // The machine hears of its popups again.
    EXPECT_EQ(tessaly::PopUpManager::GetInstance().getDelegator().get(),
              static_cast<tessaly::PopUpDelegator*>(&Machine()));
    Spin(player_, kLosingGrid);
    RunUntilMachineIdle(player_);
    ExpectGain(total - 2 * kBet);
}

}  // namespace quorvel
