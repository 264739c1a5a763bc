#pragma once

#include <string>

#include "engine/core/Object.h"

namespace quorvel {

// A machine's achievement ids and event names, from its machineData.json.
class MachineData : public engine::Object {
public:
    // False when the file is missing or broken.
    bool Load(const std::string& machineId);

    const std::string& GetJackpotAchievement() const { return jackpot_; }
    const std::string& GetBonusGameAchievement() const { return bonusGame_; }
    const std::string& GetFreeSpinAchievement() const { return freeSpin_; }
    const std::string& GetFiveInRowAchievement() const { return fiveInRow_; }
    const std::string& GetFourInRowAchievement() const { return fourInRow_; }
    const std::string& GetGUIEvent() const { return guiEvent_; }
    const std::string& GetPlacement() const { return placement_; }

private:
    std::string jackpot_;
    std::string bonusGame_;
    std::string freeSpin_;
    std::string fiveInRow_;
    std::string fourInRow_;
    std::string guiEvent_;
    std::string placement_;
};

}  // namespace quorvel
