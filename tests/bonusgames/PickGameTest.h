#pragma once

#include <array>
#include <string>
#include <vector>

#include "tests/player/steps/PickGameSteps.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {

using Payouts = std::array<int, vodezeri::kPicks>;

// A machine whose next spin opens its pick game. The game data holds the rounds' payouts given, and no others for the
// machine.
class PickGameTest : public MachineTest {
protected:
    void OpenPickGame(const std::string& machineId, const std::vector<Payouts>& rounds);
    // The real game data.
    void OpenPickGame(const std::string& machineId);
    // Continue on the result, and back at the machine, which plays on.
    void ContinueAndPlayOn(Coins total);
    // Once the game has closed.
    void PlayOn(Coins total);
};

}  // namespace quorvel
