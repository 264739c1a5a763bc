#pragma once

#include "DataManagers/Coins.h"

namespace quorvel {

// A machine's dealings with the player's coins. The balance lives in the player's record alone and is only ever added
// to or taken from, so a reward that arrives from elsewhere is never overwritten. A win that is still being celebrated
// is held here until it is released to the record or staked on the card game.
class MachineWallet {
public:
    // The record's balance and what is held.
    vodezeri::Coins Balance() const;
    vodezeri::Coins Held() const { return held_; }

    // False, and nothing is taken, when the record's balance does not cover the bet.
    static bool Pay(vodezeri::Coins bet);
    void Hold(vodezeri::Coins win) { held_ += win; }
    void Release();
    // The card game has taken the held win as its stake, and credits whatever comes of it.
    void Stake() { held_ = 0; }

private:
    vodezeri::Coins held_ = 0;
};

}  // namespace quorvel
