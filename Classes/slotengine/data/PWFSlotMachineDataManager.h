#pragma once

#include <array>

#include "slotengine/data/SlotMachineDataManager.h"

namespace quorvel {

// The bet of the game's machines: its steps come from the game's content, and the lines played are remembered for each
// player and machine.
class PWFSlotMachineDataManager : public SlotMachineDataManager {
public:
    static constexpr int kLines = 20;
    static constexpr int kCells = 15;

    explicit PWFSlotMachineDataManager(const ReelSet& strips);

    void SetBetLines() override;
    // Steps through the amounts that the player's level allows.
    void SetBetAmountPerLine() override;
    void SetMaxBetForCurrentBetAmount() override;
    void SetMinBetAmount() override;
    void SetTotalBet() override;
    // All lines, at the highest amount that the balance covers.
    void SetMaxBet();

    void SetFreeSpinReelValues(const ReelSet& strips) { freeSpinReelValues_ = strips; }
    const ReelSet& GetFreeSpinReelValues() const { return freeSpinReelValues_; }

    // Notes by line and by cell. An index out of range reads as false or 0, and is not written.
    void SetWinLines(int index);
    bool IsWinningLine(int index) const;
    void ResetWinLines() { winLineFlags_ = {}; }
    void SetWinCoinsOfLine(int index, std::int64_t coins);
    std::int64_t GetWinCoinsOfLine(int index) const;
    void ResetWinCoinsPerLine() { winCoinsPerLine_ = {}; }
    void SetSlotZoom(int index, int value);
    int GetSlotZoom(int index) const;
    void ResetSlotZoom() { slotZoom_ = {}; }

private:
    void UseBetIndex(int index);

    std::array<bool, kLines> winLineFlags_{};
    std::array<std::int64_t, kLines> winCoinsPerLine_{};
    std::array<int, kCells> slotZoom_{};
    int betIndex_ = 0;
    ReelSet freeSpinReelValues_;
};

}  // namespace quorvel
