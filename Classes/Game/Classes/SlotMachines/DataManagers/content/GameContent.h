#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "DataManagers/Coins.h"
#include "DataManagers/content/ContentTable.h"
#include "DataManagers/requests/ServerReply.h"

namespace vodezeri {

struct Level {
    int id = 0;
    int xpRequired = 0;
    std::string name;
};

// One bet per line.
struct BetAmount {
    int coins = 0;
    int unlockLevel = 0;
    Coins coinsRequired = 0;  // the balance from which it is the default bet
};

// The tables of a content reply. The two that every spin searches are also held as numbers.
class GameContent {
public:
    GameContent() = default;
    explicit GameContent(const ServerReply& reply);

    const std::string& Text() const { return text_; }
    // A missing table is logged and is empty.
    const ContentTable& operator[](std::string_view name) const;
    const std::vector<Level>& Levels() const { return levels_; }
    const std::vector<BetAmount>& Bets() const { return bets_; }

private:
    std::string text_;
    std::map<std::string, ContentTable, std::less<>> tables_;
    std::vector<Level> levels_;
    std::vector<BetAmount> bets_;
};

}  // namespace vodezeri
