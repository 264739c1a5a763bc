#pragma once

#include <array>
#include <string>
#include <vector>

#include "tests/player/steps/PickGameSteps.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {

using Payouts = std::array<int, vodezeri::kPicks>;

inline constexpr Payouts kTens{10, 10, 10, 10, 10};
inline constexpr Payouts kTwenties{20, 20, 20, 20, 20};
inline constexpr Payouts kThirties{30, 30, 30, 30, 30};
inline constexpr Payouts kEmpty{0, 0, 0, 0, 0};
inline constexpr Payouts kOneWin{0, 40, 0, 0, 0};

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
