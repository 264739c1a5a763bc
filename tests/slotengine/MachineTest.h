#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "popups/PopUp.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"

namespace quorvel {

using namespace support;
using vodezeri::FrontPopUpId;
using vodezeri::PopUpId;

// A returning player at a rigged machine, betting 5 coins on each of 20 lines. Every world is open, and neither a level
// nor an achievement is near.
class MachineTest : public testing::Test {
protected:
    static constexpr Coins kPerLine = 5;
    static constexpr Coins kBet = 20 * kPerLine;
    static constexpr Coins kWin = kWinningPay * kPerLine;
    static constexpr Coins kBigWin = kBigWinPay * kPerLine;
    // Levels are a thousand points apart, and each brings this reward.
    static constexpr Coins kLevelReward = 777;
    static constexpr int kLevelEnd = 60'000;

    explicit MachineTest(const PlayerOptions& options = {});

    // Edits made before this hold; without grids the machine is the real one.
    void Open(const std::vector<std::string>& grids, const std::string& machineId = "zel_slots_1");
    // By the back button, to the worlds.
    void Leave();
    // A touch that begins and ends beside every button.
    void TapBesidePopUp() { player_.Tap({240, 250}); }
    // The device, the machine and the server all hold the start plus this.
    void ExpectGain(Coins gain);
    // Puts a screen over the game that runs these each frame.
    static void Overlay(std::function<void()> update, std::function<void()> draw);

    Player player_;
    Coins start_ = 10'000;
    int xp_ = kLevelEnd - 1000;
    bool hasEveryAchievement_ = true;
};

}  // namespace quorvel
