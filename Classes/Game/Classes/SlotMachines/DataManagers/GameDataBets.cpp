/*
 * Answers questions about bets, line counts and pay-outs from the content tables, and exchanges
 * pay rows with SlotMachineUtils. Searches by level, amount or balance run over the typed bet rows
 * and yield the row count on a miss, which callers compare with the last index to choose their
 * fallback. Stepping to the next amount or line count reads the raw tables instead and wraps to
 * the first entry.
 */
#include <algorithm>

#include "DataManagers/GameData.h"
#include "DataManagers/UserData.h"
#include "DataManagers/content/GameContent.h"
#include "engine/core/Log.h"
#include "slotengine/spin/SlotMachineUtils.h"

namespace vodezeri {
namespace {

constexpr int kPayTableSymbols = 12;
constexpr int kPicksPerRound = 5;

// The number of rows when none matches.
template <typename Predicate>
int FirstIndex(const std::vector<BetAmount>& bets, Predicate matches) {
    return static_cast<int>(std::find_if(bets.begin(), bets.end(), matches) - bets.begin());
}

// The entries are numbered from 1, so the one whose id is their count is the last.
int Successor(const ContentTable& table, std::string_view member, int value) {
    // The loop stops short of the last entry, so the last value and an unlisted one both lead to
    // the first. With entries 1, 5 and 9, the successor of 5 is 9, while 9 or 7 gives 1.
    for (int index = 0; index + 1 < table.size(); ++index) {
        if (table.At(index).Int(member) != value) continue;
        if (table.At(index).Int("id") == table.size()) break;
        return table.At(index + 1).Int(member);
    }
    return table.At(0).Int(member);
}

}  // namespace

int GameData::BetAmountUnlockedForLevel(int level) const {
    const int index = FirstIndex(content_->Bets(), [level](auto& bet) { return bet.unlockLevel == level; });
    return index > getMaxBetIndex() ? 0 : getBetAmountForIndex(index);
}

bool GameData::shouldShowBetAmountPopUpForLevel(int level) const {
    return FirstIndex(content_->Bets(), [level](auto& bet) { return bet.unlockLevel == level; }) <= getMaxBetIndex();
}

int GameData::getIndexOfAmount(int coins) const {
    const int index = FirstIndex(content_->Bets(), [coins](auto& bet) { return bet.coins == coins; });
    // An unlisted amount gets 0, the same answer as the first bet.
    return index > getMaxBetIndex() ? 0 : index;
}

int GameData::defaultBetAmount() const {
    const Coins balance = UserData::GetInstance().GetTotalCoins();
    // Needs rows that rise by coinsRequired, as the bet taken is the one before the first that is
    // too dear. With requirements 0, 100 and 500, a balance of 300 stops at index 2 and takes
    // index 1. If none is too dear the last bet is taken, and if all are, the first.
    const int tooDear = FirstIndex(content_->Bets(), [balance](auto& bet) { return bet.coinsRequired > balance; });
    return getBetAmountForIndex(std::max(tooDear - 1, 0));
}

int GameData::getHighestBetAmountForCurrentLevel(int level) const {
    const int locked = FirstIndex(content_->Bets(), [level](auto& bet) { return bet.unlockLevel > level; });
    return getBetAmountForIndex(std::max(locked - 1, 0));
}

int GameData::getNextBetIndex(int index, int level) const {
    // The last index and those out of range start again at 0, which also keeps index + 1 inside
    // the table.
    if (index < 0 || index >= getMaxBetIndex()) return 0;
    return content_->Bets()[index + 1].unlockLevel > level ? 0 : index + 1;
}

int GameData::getMaxBetIndex() const {
    // The cast comes before the subtraction, so an empty table gives -1 and the range checks
    // against it fail.
    return static_cast<int>(content_->Bets().size()) - 1;
}

int GameData::getBetAmountForIndex(int index) const {
    if (index >= 0 && index <= getMaxBetIndex()) return content_->Bets()[index].coins;
    engine::Log("The content has no bet at index %d", index);
    return 0;
}

int GameData::getMaxBetAmount() const {
    return getBetAmountForIndex(getMaxBetIndex());
}

int GameData::GetBetAmount(int coins) const {
    return Successor((*content_)["betamount"], "coins", coins);
}

int GameData::GetBetLines(int lines) const {
    return Successor((*content_)["betline"], "lines", lines);
}

int GameData::GetBetLinesUpTo(int lines, int most) const {
    int next = lines;
    // One full turn of the table at most; without that limit a table holding only higher counts
    // would loop forever.
    for (int step = 0; step < (*content_)["betline"].size(); ++step) {
        next = GetBetLines(next);
        if (next <= most) return next;
    }
    return lines;
}

int GameData::GetMaxBetLine() const {
    const ContentTable& lines = (*content_)["betline"];
    return lines.At(lines.size() - 1).Int("lines");
}

const std::vector<FreeSpinValue>& GameData::GetFreeSpinValues() {
    // The values stay until ResetInstance clears them; an empty result is read again on the next
    // call.
    if (!freeSpinValues_.empty()) return freeSpinValues_;
    for (const auto& entry : (*content_)["freespinCount"]) {
        const FreeSpinValue value{entry.Int("symbolCount"), entry.Int("freespinCount")};
        engine::Log("%d %d", value.symbolCount, value.freespinCount);
        freeSpinValues_.push_back(value);
    }
    return freeSpinValues_;
}

int GameData::GetFreeSpinMultiplier(int symbolCount) {
    switch (symbolCount) {
        case 3: return 2;
        case 4: return 5;
        case 5: return 10;
        default: return 0;
    }
}

int GameData::getPayTableValue(int symbol, int countIndex) {
    if (symbol >= kPayTableSymbols) return 0;
    return quorvel::SlotMachineUtils::GetInstance().GetPayTableValue(symbol, countIndex);
}

void GameData::SetCustomPayTableValue(const int* values, int symbol) {
    quorvel::PayRow row{};
    // Copies a full row without a length check, so the caller's array must be at least that long.
    std::copy_n(values, row.size(), row.begin());
    quorvel::SlotMachineUtils::GetInstance().SetPaytableValueForId(row, symbol);
}

std::vector<int> GameData::GetBonusGamePayoutsArray(const std::string& machineID, int round) const {
    std::vector<int> payouts;
    // Rounds count from 0 here but from 1 in the table: round 0 of machine "m" is "m_round1". A
    // missing entry ends the loop before its first pick.
    const auto& entry = (*content_)["bonusPayoutsv2"].First("id", machineID + "_round" + std::to_string(round + 1));
    for (int pick = 1; entry && pick <= kPicksPerRound; ++pick) {
        payouts.push_back(entry.Int("pick" + std::to_string(pick)));
    }
    return payouts;
}

std::vector<int> GameData::GetScratcherValues() const {
    std::vector<int> values;
    for (const auto& entry : (*content_)["mobileScratcherValues"]) values.push_back(entry.Int("value"));
    return values;
}

}  // namespace vodezeri
