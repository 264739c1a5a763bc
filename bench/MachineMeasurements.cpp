/*
 * Plays millions of simulated spins on each listed machine and reports its return and how often
 * its prizes come, then times bare spins on one machine. MeasureMachines loads the content first,
 * because building a MachineModel reads the pick-game payouts from it.
 */
#include <chrono>

#include "bench/MachineModel.h"
#include "bench/Measurements.h"
#include "slotengine/spin/SlotMachineUtils.h"

namespace bench {

namespace {

constexpr int kSpins = 5'000'000;
// The same for every machine and run, so that a changed figure means changed odds.
constexpr std::uint32_t kSeed = 2014;

void MeasureOdds(const std::string& machineId) {
    MachineModel machine(machineId);
    // Seeded anew for each machine, so its figures do not depend on the machines measured before
    // it.
    quorvel::SlotMachineUtils::GetInstance().GetGenerator().RandomInit(kSeed);
    Tally tally;
    while (tally.spins < kSpins) machine.Play(tally);

    const auto spins = static_cast<double>(tally.spins);
    // In percent: 95 coins won for 100 bet give 95.00.
    Report("return." + machineId, 100 * tally.coinsWon / tally.coinsBet, 2);
    Report("win_percent." + machineId, 100 * tally.wins / spins, 1);
    Report("spins_per_free_spins." + machineId, spins / tally.freeSpinRuns, 1);
    Report("spins_per_pick_game." + machineId, spins / tally.pickGames, 1);
    Report("spins_per_big_win." + machineId, spins / tally.bigWins, 1);
}

void MeasureSpeed(const std::string& machineId) {
    MachineModel machine(machineId);
    const auto start = std::chrono::steady_clock::now();
    // Spin leaves out the free spins and pick games that Play would follow up.
    for (int spin = 0; spin < kSpins; ++spin) machine.Spin(false);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Report("spins_per_second", kSpins / elapsed.count());
}

}  // namespace

void MeasureMachines() {
    LoadContent();
    for (const char* id :
         {"zel_slots_1", "dorv_slots_1", "zel_slots_2", "dorv_slots_2", "zel_slots_3", "dorv_slots_3"}) {
        MeasureOdds(id);
    }
    MeasureSpeed("zel_slots_1");
}

}  // namespace bench
