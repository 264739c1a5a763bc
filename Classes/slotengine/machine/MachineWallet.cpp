/*
 * Moves coins between the player's record and the held win, reading the record afresh on each
 * call.
 */
#include "slotengine/machine/MachineWallet.h"

#include <utility>

#include "DataManagers/UserData.h"

namespace quorvel {

using vodezeri::Coins;
using vodezeri::UserData;

Coins MachineWallet::Balance() const {
    return UserData::GetInstance().GetTotalCoins() + held_;
}

bool MachineWallet::Pay(Coins bet) {
    UserData& user = UserData::GetInstance();
    if (user.GetTotalCoins() < bet) return false;
    user.SetTotalCoins(user.GetTotalCoins() - bet);
    return true;
}

void MachineWallet::Release() {
    UserData& user = UserData::GetInstance();
    // The exchange empties held_ as it is added, so Balance stays the same and a second release
    // adds nothing.
    user.SetTotalCoins(user.GetTotalCoins() + std::exchange(held_, 0));
}

}  // namespace quorvel
