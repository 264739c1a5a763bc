#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "DataManagers/Coins.h"
#include "slotengine/spin/CRandomMersenne.h"
#include "slotengine/spin/SlotStateEvaluator.h"

namespace vodezeri {

// A second, self-contained spin engine that keeps the books as a server would: five by three cells, twenty lines, and a
// balance and free spins of its own.
class SlotGameManager : public engine::Object {
public:
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    static constexpr int kLines = 20;
    using Cells = std::array<int, kReels * kRows>;
    // By "reel_1" to "reel_5".
    using Reels = std::map<std::string, quorvel::ReelStrip>;

    static const quorvel::SlotStateEvaluator::LineTable& _winArrays;

    SlotGameManager();

    // A daily spin is on the house. False, and nothing changes, when a strip is missing or empty or the bet is not
    // one that can be played.
    bool startSpin(const Reels& reels, int betPerLine, int lines, Coins coins, int freeSpinsRemaining,
                   bool isDailySpin);

    const Cells& getGrid() const { return grid_; }
    // Of the paying lines: their indexes, their coins, and their symbols, each after a wild if its run began with one.
    const std::vector<int>& getWinnerLines() const { return winnerLines_; }
    const std::vector<Coins>& getLineCoins() const { return lineCoins_; }
    const std::vector<int>& getWinnerSlots() const { return winnerSlots_; }
    // The cells that took part in any win.
    std::vector<int> getZoomingSlots() const;
    Coins getCoins() const { return coins_; }
    Coins getCoinsGained() const { return coinsGained_; }
    int getFreeSpinsRemaining() const { return freeSpinsRemaining_; }
    // How often free spins have been awarded.
    int getFreeSpinCount() const { return freeSpinCount_; }
    bool getDailySpin() const { return isDailySpin_; }
    bool getMiniGameFlag() const { return hasMiniGame_; }

private:
    void winCheck();
    void spinCheck();
    void scatterCheck();
    void lineCheck(int line);
    // How many cells hold the symbol; three or more are also marked.
    int markScatters(int symbol);

    CRandomMersenne generator_;
    Cells grid_{};
    std::array<bool, kReels * kRows> zooms_{};
    std::vector<int> winnerLines_;
    std::vector<Coins> lineCoins_;
    std::vector<int> winnerSlots_;
    Coins betPerLine_ = 0;
    Coins coins_ = 0;
    Coins coinsGained_ = 0;
    int lines_ = 0;
    int freeSpinsRemaining_ = 0;
    int freeSpinCount_ = 0;
    bool isDailySpin_ = false;
    bool hasMiniGame_ = false;
};

}  // namespace vodezeri
