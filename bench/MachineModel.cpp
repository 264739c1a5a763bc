/*
 * Simulates a machine's paid spins and adds what they bring to a tally. The constructor installs
 * the pay table and reads two sets of strips, one for paid and one for free spins. Play makes one
 * paid spin through Spin and follows up its prizes: PlayFreeSpins plays the free spins out, while
 * a pick game is credited with its average value, worked out once in advance.
 */
#include "bench/MachineModel.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "DataManagers/GameUtil.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/data/SymbolDefinition.h"
#include "slotengine/machine/PWFExpandingWildsMachine.h"
#include "slotengine/spin/SpinGenerator.h"

namespace bench {

using namespace quorvel;

namespace {

constexpr int kLines = 20;
constexpr int kPickRounds = 3;

// What the pick game pays on average to a player who picks blindly. An empty pick ends it.
double PickGameValue(const std::string& machineId) {
    double value = 0;
    double chanceOfRound = 1;
    for (int round = 0; round < kPickRounds; ++round) {
        const std::vector<int> picks = vodezeri::GameData::GetInstance().GetBonusGamePayoutsArray(machineId, round);
        // An empty round would make the averages below divide by zero.
        if (picks.empty()) throw std::runtime_error(machineId + " lacks a round of pick-game payouts");
        const auto count = static_cast<double>(picks.size());
        // Adds the round's average pick, weighted by the chance of getting that far. With picks of
        // 0, 100, 200 and 300, the first round adds 150; three picks in four go on, so a second
        // round like it adds 0.75 * 150 = 112.5.
        value += chanceOfRound * std::accumulate(picks.begin(), picks.end(), 0) / count;
        chanceOfRound *= 1 - std::count(picks.begin(), picks.end(), 0) / count;
    }
    return value;
}

bool OpensPickGame(const ResultObject& result) {
    // A spin that triggers both prizes counts as free spins and opens no pick game.
    return result.isBonusTriggered && !result.isFreeSpinTriggered;
}

}  // namespace

MachineModel::MachineModel(const std::string& machineId)
    : expandsWilds_(PWFExpandingWildsMachine::Serves(machineId)), pickGameValue_(PickGameValue(machineId)) {
    PWFSlotStateEvaluator::SetGridAndSymbols();
    PWFSlotStateEvaluator::SetLines();

    // World numbers start at 1 and the list at 0; at() throws for a number outside it.
    const std::string world(vodezeri::worldNames.at(WorldOfMachine(machineId) - 1));
    const std::string path = PAWFALL_MACHINES_DIR "/" + world + "/definition/" + machine_files::kSymbolDefinition;
    const auto definition = machine_files::ReadJson(path);
    if (!definition || !symbol_definition::InstallPaytable(*definition)) throw std::runtime_error(path + " is broken");
    const auto strips = [&](const char* key) {
        if (auto reels = symbol_definition::ReadReelSet(*definition, key)) return *reels;
        throw std::runtime_error(path + " has broken " + key);
    };
    reels_ = strips(symbol_definition::kReels);
    freeSpinReels_ = strips(symbol_definition::kFreeSpinReels);
}

engine::Ref<ResultObject> MachineModel::Spin(bool isFree) {
    Grid grid;
    SpinGenerator::GenerateSpin(isFree ? freeSpinReels_ : reels_, _spinModes::Normal, grid);
    // An expanded grid is paid without the line multipliers of free spins.
    if (expandsWilds_) return evaluator_.EvaluateState(ExpandWilds(grid), kLines, 1);
    if (isFree) evaluator_.SetLineMultipliers(PWFGenericSlotMachine::kFreeSpinLineMultiplier);
    return evaluator_.EvaluateState(grid, kLines, 1);
}

void MachineModel::Play(Tally& tally) {
    const auto result = Spin(false);
    ++tally.spins;
    // One coin on each line, paid once; the free spins that follow add nothing to the bet.
    tally.coinsBet += kLines;
    tally.coinsWon += result->totalWin;
    if (result->totalWin > 0) ++tally.wins;
    if (result->totalWin >= PWFGenericSlotMachine::kBigWinBets * kLines) ++tally.bigWins;

    if (OpensPickGame(*result)) {
        ++tally.pickGames;
        // The average can have a fraction, which is why coinsWon is a double.
        tally.coinsWon += pickGameValue_;
    }
    if (result->isFreeSpinTriggered) {
        ++tally.freeSpinRuns;
        const std::int64_t total = PlayFreeSpins(result->freeSpinsWon, tally);
        // The multiplier applies to the sum of the free spins' own wins. Pick games opened during
        // them have already been added to the tally, without it.
        tally.coinsWon += PWFGenericSlotMachine::kFreeSpinTotalMultiplier * total;
    }
}

std::int64_t MachineModel::PlayFreeSpins(int spins, Tally& tally) {
    std::int64_t total = 0;
    for (; spins > 0; --spins) {
        const auto result = Spin(true);
        total += result->totalWin;
        // Spins won during the run lengthen it: with 1 left and 10 won, the count becomes 11, and
        // the loop's decrement leaves 10 to play.
        spins += result->freeSpinsWon;
        if (OpensPickGame(*result)) tally.coinsWon += pickGameValue_;
    }
    return total;
}

}  // namespace bench
