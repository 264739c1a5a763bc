/*
 * Binds the bet to a player, a machine and the game's content. Lines and amounts come from
 * GameData, by way of betIndex_ for the amount, and pass through the base class's ChangeLines and
 * ChangeAmount. Both end in SetTotalBet, overridden here to store the bet as well, so each change
 * is saved at once. The notes by line and cell are fixed arrays behind the range checks of Read
 * and Write.
 */
#include "slotengine/data/PWFSlotMachineDataManager.h"

#include <algorithm>
#include <string>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "platform/bridges/MiscAdapter.h"

namespace quorvel {

using tessaly::MiscAdapter;
using namespace vodezeri;

namespace {

constexpr char kBetLinesInfix[] = "_NewBetLines_";
constexpr char kBetAmountInfix[] = "_NewBetAmountPerLine_";

// User id, infix and machine id together, so players on one device and machines of one player keep
// separate values.
std::string StoreKey(const char* infix) {
    return UserData::GetInstance().GetUserID() + infix + GameUtil::GetInstance().GetMachineID();
}

// The line table's rows beyond the twentieth are blank, and would pay on every spin.
int Playable(int lines) {
    return std::clamp(lines, 1, PWFSlotMachineDataManager::kLines);
}

int MostLines() {
    return Playable(GameData::GetInstance().GetMaxBetLine());
}

template <typename T, std::size_t N>
T Read(const std::array<T, N>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : T{};
}

template <typename T, std::size_t N>
void Write(std::array<T, N>& table, int index, T value) {
    if (index >= 0 && index < std::ssize(table)) table[index] = value;
}

}  // namespace

PWFSlotMachineDataManager::PWFSlotMachineDataManager(const ReelSet& strips) {
    SlotMachineDataManager::SetReelValues(strips);

    const int mostLines = MostLines();
    const int savedLines = MiscAdapter::GetInstance().GetInteger(StoreKey(kBetLinesInfix), mostLines);
    // A saved count outside 1 to mostLines, for example 20 when only 15 are now allowed, falls
    // back to mostLines.
    betLines_ = savedLines >= 1 && savedLines <= mostLines ? savedLines : mostLines;

    GameData& game = GameData::GetInstance();
    const int amount = game.defaultBetAmount();
    betIndex_ = game.getIndexOfAmount(amount);
    // Must follow the choice of betLines_: this call reaches SetTotalBet, which saves the lines,
    // and would otherwise store the base class's 20 over the player's value.
    ChangeAmount(amount);
}

void PWFSlotMachineDataManager::SetTotalBet() {
    SlotMachineDataManager::SetTotalBet();
    MiscAdapter::GetInstance().SaveInteger(StoreKey(kBetLinesInfix), betLines_);
    MiscAdapter::GetInstance().SaveInteger(StoreKey(kBetAmountInfix), betAmountPerLine_);
}

void PWFSlotMachineDataManager::SetBetLines() {
    ChangeLines(Playable(GameData::GetInstance().GetBetLinesUpTo(betLines_, kLines)));
}

void PWFSlotMachineDataManager::SetBetAmountPerLine() {
    UseBetIndex(GameData::GetInstance().getNextBetIndex(betIndex_, UserData::GetInstance().GetLevel()));
}

void PWFSlotMachineDataManager::SetMaxBetForCurrentBetAmount() {
    ChangeLines(MostLines());
}

void PWFSlotMachineDataManager::SetMinBetAmount() {
    UseBetIndex(0);
}

void PWFSlotMachineDataManager::SetMaxBet() {
    // The lines change first because the cost below depends on them.
    ChangeLines(MostLines());
    GameData& game = GameData::GetInstance();
    for (int index = game.getMaxBetIndex(); index >= 0; --index) {
        // Widened before multiplying, so a large bet cannot overflow int. With 20 lines and 450
        // coins, an amount of 25 costs 500 and is passed over, while 10 costs 200 and is taken. If
        // no amount fits, the old one stays.
        if (std::int64_t{game.getBetAmountForIndex(index)} * betLines_ > UserData::GetInstance().GetTotalCoins())
            continue;
        UseBetIndex(index);
        return;
    }
}

void PWFSlotMachineDataManager::UseBetIndex(int index) {
    betIndex_ = index;
    ChangeAmount(GameData::GetInstance().getBetAmountForIndex(index));
}

void PWFSlotMachineDataManager::SetWinLines(int index) {
    Write(winLineFlags_, index, true);
}

bool PWFSlotMachineDataManager::IsWinningLine(int index) const {
    return Read(winLineFlags_, index);
}

void PWFSlotMachineDataManager::SetWinCoinsOfLine(int index, std::int64_t coins) {
    Write(winCoinsPerLine_, index, coins);
}

std::int64_t PWFSlotMachineDataManager::GetWinCoinsOfLine(int index) const {
    return Read(winCoinsPerLine_, index);
}

void PWFSlotMachineDataManager::SetSlotZoom(int index, int value) {
    Write(slotZoom_, index, value);
}

int PWFSlotMachineDataManager::GetSlotZoom(int index) const {
    return Read(slotZoom_, index);
}

}  // namespace quorvel
