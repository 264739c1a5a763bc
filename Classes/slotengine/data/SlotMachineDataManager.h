#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "slotengine/spin/Grid.h"

namespace quorvel {

// The bet of the machine being played, and the strips from which its spins are drawn.
class SlotMachineDataManager : public engine::Object {
public:
    static constexpr std::size_t kMaxTableSize = 30;

    // The values to step through. An empty table is ignored, and a long one is cut.
    virtual void SetBetlinesValues(std::span<const int> values);
    virtual void SetBetValues(std::span<const int> values);

    // One step through the table, stopping at its ends.
    virtual void IncrementBetLines();
    virtual void DecrementBetLines();
    virtual void IncrementBetAmount();
    virtual void DecrementBetAmount();
    // One step up, from the last entry round to the first.
    virtual void SetBetLines();
    virtual void SetBetAmountPerLine();
    // Plays all lines.
    virtual void SetMaxBetForCurrentBetAmount();
    virtual void SetMinBetAmount();
    // Every change of the lines or the amount ends here.
    virtual void SetTotalBet();

    virtual int GetBetLines() const { return betLines_; }
    virtual int GetBetAmountPerLine() const { return betAmountPerLine_; }
    virtual std::int64_t GetTotalBet() const { return totalBet_; }

    virtual void SetReelValues(const ReelSet& strips) { reelValues_ = strips; }
    virtual const ReelSet& getReelValues() const { return reelValues_; }
    // Reels count from 0.
    virtual void ReplaceReelValues(int reel, const ReelStrip& strip);

    virtual void SetWinningAmount(std::int64_t coins) { winningAmount_ = coins; }
    virtual std::int64_t GetWinningAmount() const { return winningAmount_; }
    virtual void SetFreeSpinsRemaining(int spins) { freeSpinsRemaining_ = spins; }
    virtual int GetFreeSpinsRemaining() const { return freeSpinsRemaining_; }
    virtual void SetFreeSpinEarnings(std::int64_t coins) { freeSpinEarnings_ = coins; }
    virtual std::int64_t GetFreeSpinEarnings() const { return freeSpinEarnings_; }
    virtual void SetBonusGameStatus(bool active) { bonusGameActive_ = active; }
    virtual bool IsBonusGameActive() const { return bonusGameActive_; }

protected:
    void ChangeLines(int lines);
    void ChangeAmount(int amountPerLine);

    int betLines_ = 20;
    int betAmountPerLine_ = 10;

private:
    std::vector<int> betLinesTable_{1, 5, 10, 15, 20, 25, 30};
    std::vector<int> betAmountTable_{1, 5, 10, 25, 50};
    std::int64_t totalBet_ = 200;
    std::int64_t winningAmount_ = 0;
    std::int64_t freeSpinEarnings_ = 0;
    int freeSpinsRemaining_ = 0;
    bool bonusGameActive_ = false;
    ReelSet reelValues_;
};

}  // namespace quorvel
