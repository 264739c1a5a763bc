#pragma once

#include <cstdint>
#include <string>

#include "slotengine/spin/PWFSlotStateEvaluator.h"

namespace bench {

// What a run of paid spins came to. Free spins add to the coins won, but not to the counts.
struct Tally {
    std::int64_t spins = 0;
    std::int64_t coinsBet = 0;
    double coinsWon = 0;
    std::int64_t wins = 0;
    std::int64_t bigWins = 0;
    std::int64_t freeSpinRuns = 0;
    std::int64_t pickGames = 0;
};

// A machine without a screen, on the library's own generator and evaluator, at one coin on each of the twenty lines.
// The pay table is process-wide, so only the model made last may play.
class MachineModel {
public:
    // The game's content must be loaded. Throws when the machine's definition is broken.
    explicit MachineModel(const std::string& machineId);

    engine::Ref<quorvel::ResultObject> Spin(bool isFree);
    // A paid spin, with the free spins and pick games that it leads to.
    void Play(Tally& tally);

private:
    std::int64_t PlayFreeSpins(int spins, Tally& tally);

    quorvel::PWFSlotStateEvaluator evaluator_;
    quorvel::ReelSet reels_;
    quorvel::ReelSet freeSpinReels_;
    bool expandsWilds_;
    double pickGameValue_;
};

}  // namespace bench
