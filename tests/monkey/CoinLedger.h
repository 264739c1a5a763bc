#pragma once

#include <json/value.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bonusgames/PickGame.h"
#include "bonusgames/doubleornothing/DoubleOrNothingScreen.h"
#include "bonusgames/scratch/MiniGame_ScratchGame.h"
#include "server/Record.h"
#include "slotengine/machine/PWFGenericSlotMachine.h"
#include "tests/monkey/Dues.h"
#include "tests/player/Player.h"

namespace support {

// The player's coins as the player would count them, kept apart from the game's books. It books as owed what a screen
// showed and what the rules and the content tables make due: the reels' win (free spins' wins doubled as they end), the
// card game's pot, a pick game's total, the scratch card's win, each level's row of the level table, each achievement,
// the hourly, login, tally and incentive bonuses; and takes off every bet and stake. At a quiet moment, when nothing
// is shown that still holds coins, the device must hold exactly that: a due never paid, or paid twice, fails.
//
// A screen that goes (a restart after a long time away, a Facebook sign-in, a process that ends) leaves what it held
// owed, and the launch after a process end takes the books over (Save, Load). The books are kept for each account: a
// Facebook sign-in that links a guest to a new account moves the guest's progress there, and the guest starts over.
//
// It watches the end of each frame (see Player::WatchFrames). It also follows whether the server can be behind the
// device: from a failed request until a later report of the totals is confirmed.
class CoinLedger {
public:
    explicit CoinLedger(Dues dues) : dues_(std::move(dues)) {}

    // The first launch, with the player signed in and its record loaded.
    void Begin(const TestNetwork& network, const server::Record& onServer);
    // A later launch, from what Save gave; before its first frame.
    void Load(const TestNetwork& network, const std::string& saved);
    // As the process ends: what the screens still hold stays owed, for the next launch.
    std::string Save();
    void AfterFrame(int frame);
    // The player's Back, just before it acts: on the scratch card it forfeits the card's win, as the rules say.
    void BeforeBack();

    // At a quiet moment (see IsSettled): what disagrees, in plain words; empty when the books balance. Online, an
    // achievement won must have been offered within a few spins.
    std::string Check(bool online);
    // The device's record against the server's, when the server is not in doubt.
    static std::string CompareWithServer(const server::Record& onServer);
    // Whether nothing is shown that holds coins, so that every due must have been paid.
    static bool IsSettled();
    bool ServerInDoubt() const { return serverInDoubt_; }
    // Whether the day's scratch card was played less than a day ago.
    bool CardPlayedToday() const;
    std::string Summary() const;
    int Spins() const { return spins_; }
    int FailedRequests() const { return failedRequests_; }

private:
    struct Due {
        std::string what;
        vodezeri::Coins amount;
        std::string when;  // the launch and the frame
    };
    // An achievement won, and the spins played when it was.
    struct ToOffer {
        std::string id;
        int spins = 0;
    };
    struct Account {
        vodezeri::Coins balance = 0;
        int levelPaid = 0;  // the last level whose reward is booked
        std::set<std::string> achievements;
        // Booked, and not yet offered: the machine offers them by a popup once the server has them.
        std::vector<ToOffer> achievementsToOffer;
        std::set<int> tallyWeeks;        // whose reward is booked
        int tallyToPay = -1;             // the visit of the tally by whose end its reward shown must be paid
        std::int64_t lastHourly = -1;    // seconds; unknown at first
        std::int64_t cardPlayedAt = -1;  // the day's scratch card, in seconds
        bool loginBonus = false;
        bool facebook = false;
        bool unknown = false;  // its start is taken as the first quiet moment finds it, less what came since
        std::string movedTo;   // the account that a link gave its progress to, which it starts over without
    };
    // What a machine holds of a spin, until its reels stop.
    struct Look {
        const quorvel::PWFGenericSlotMachine* machine = nullptr;
        quorvel::MachineState state = quorvel::MachineState::Idle;
        engine::Ref<const quorvel::ResultObject> result;  // holding it keeps the next from taking its place
        bool freeSpins = false;
        bool freeSpinMode = false;
    };

    Account& Current() { return accounts_[current_]; }
    void Owe(const std::string& what, vodezeri::Coins amount);
    void ReadRequests();
    void FollowAccount();
    void FollowSpins();
    void FollowCardGame();
    void FollowPickGame();
    void FollowScratchCard();
    void FollowLevelsAndAchievements();
    void FollowBonuses();
    // What the screens still hold, as their end leaves it owed.
    void SettleHeld();
    std::string NameDifference(vodezeri::Coins difference) const;
    Json::Value ToJson() const;
    void FromJson(const Json::Value& books);

    Dues dues_;
    const TestNetwork* network_ = nullptr;
    std::size_t requestsCounted_ = 0;
    std::map<std::string, Account> accounts_;
    std::string current_;
    std::deque<Due> dues_booked_;  // the latest, for naming what a difference is
    std::size_t duesSinceBalanced_ = 0;
    std::vector<std::string> faults_;
    int launch_ = 0;
    int frame_ = 0;

    // What the screens hold now.
    Look before_;
    std::optional<vodezeri::Coins> unpaidWin_;  // of the spin whose reels still turn
    vodezeri::Coins freeSpinWins_ = 0;          // until the free spins end and pay them, doubled
    engine::Ref<vodezeri::DoubleOrNothingScreen> cardGame_;
    engine::Ref<vodezeri::PickGame> pickGame_;
    engine::Ref<vodezeri::MiniGame_ScratchGame> scratchCard_;
    std::optional<vodezeri::Coins> scratchWin_;  // once the card has been played
    bool scratchForfeited_ = false;
    const tessaly::IPopUp* frontPopUp_ = nullptr;  // only compared
    bool hourlyDue_ = false;
    vodezeri::Coins coinsBefore_ = 0;

    std::set<std::string> incentiveDays_;
    int tallyVisits_ = 0;  // the tally screen's, ended
    bool tallyShown_ = false;
    bool serverInDoubt_ = false;
    int failedRequests_ = 0;
    int spins_ = 0;
    vodezeri::Coins bets_ = 0;
    vodezeri::Coins owed_ = 0;
};

}  // namespace support
