#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "DataManagers/Coins.h"
#include "TSYEngine/Utilities/Callback.h"
#include "slotengine/unused/SlotMachineCore.h"

namespace vodezeri {

// The bet and the outcome of a spin that is asked of a spin service, here one on the device.
class SpinData : public engine::Object {
public:
    static constexpr int kLines = 20;
    static constexpr int kSlots = 15;
    // Gets the service's reply as JSON text.
    using ReplyCallback = tessaly::Callback<const std::string&>;

    // Starts from the lines saved for this player and machine.
    SpinData();

    // Each of these four saves the bet.
    void SetTotalBet();
    void SetMaxBet();
    // These two move on to the next entry of their table.
    void SetBetLines();
    void SetBetAmountPerLine();
    int GetBetLines() const { return betLines_; }
    int GetBetAmountPerLine() const { return betPerLine_; }
    Coins GetTotalBet() const { return totalBet_; }

    Coins GetWinningAmount() const { return winningAmount_; }
    void SetWinningAmount(Coins amount) { winningAmount_ = amount; }
    int GetFreeSpinsRemaining() const { return freeSpinsRemaining_; }
    void SetFreeSpinsRemaining(int count) { freeSpinsRemaining_ = count; }
    Coins GetFreeSpinEarnings() const { return freeSpinEarnings_; }
    void SetFreeSpinEarnings(Coins amount) { freeSpinEarnings_ = amount; }
    bool IsBonusGame() const { return bonusGame_; }
    void SetBonusGame(bool triggered) { bonusGame_ = triggered; }

    // A line or a slot that does not exist is ignored, and reads as false or 0.
    void SetWinLines(int line);
    bool IsWinningLine(int line) const { return line >= 0 && line < kLines && winLines_[line]; }
    void ResetWinLines() { winLines_ = {}; }
    void SetSlotZoom(int slot, int zoom);
    int GetSlotZoom(int slot) const { return slot >= 0 && slot < kSlots ? slotZoom_[slot] : 0; }
    void ResetSlotZoom() { slotZoom_ = {}; }

    const std::string& getCurrentRequestID() const { return currentRequestID_; }
    void setCurrentRequestID(std::int64_t number) { currentRequestID_ = std::to_string(number); }
    const std::string& getPreviousRequestID() const { return previousRequestID_; }
    void setPreviousRequestID(std::string id) { previousRequestID_ = std::move(id); }

    // Spins with the present bet. The callback runs before this returns.
    void GetSpinLines(const ReplyCallback& callback);

private:
    void GetSpinLinesResponse(const ReplyCallback& callback) const;

    int betLines_;
    int betPerLine_;
    Coins totalBet_;
    Coins winningAmount_ = 0;
    int freeSpinsRemaining_ = 0;
    Coins freeSpinEarnings_ = 0;
    bool bonusGame_ = false;
    std::array<bool, kLines> winLines_{};
    std::array<int, kSlots> slotZoom_{};
    std::string currentRequestID_;
    std::string previousRequestID_;
    SlotMachineCore service_;
};

}  // namespace vodezeri
