/*
 * Keeps books of the coins that each account should hold, worked out by watching the game frame by
 * frame, and reports where the device or the server disagrees. AfterFrame compares the game with
 * what was noted at the end of the last frame, and the Follow methods turn changes into dues
 * through Owe or take off bets and stakes. Check sets the books against the device, names the dues
 * that could explain a difference and realigns the balance. Begin or Load must come first, as they
 * set the network that each frame reads; Save and Load carry the books over a restart.
 */
#include "tests/monkey/CoinLedger.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "engine/core/Clock.h"
#include "popups/PopUp.h"
#include "screens/GamePlayScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/SplashScreen.h"
#include "screens/WorldSelectionScreen.h"
#include "screens/lobby/HourlyBonus.h"
#include "screens/overlays/FTLScreen.h"
#include "server/JsonText.h"

namespace support {

using quorvel::MachineState;
using quorvel::PWFGenericSlotMachine;
using vodezeri::Coins;
using vodezeri::PopUpId;
using vodezeri::UserData;

namespace {

// Limits how many dues a report can name; the balance itself still counts those that have been
// dropped.
constexpr std::size_t kDuesKept = 40;
// For following a run by hand: each due as it is booked, and each check.
const bool kTrace = std::getenv("PAWFALL_MONKEY_TRACE") != nullptr;
// Spins after which an achievement won must have been offered, once the server can have it.
constexpr int kSpinsToOffer = 5;
// How far a due time that the device shows may run ahead of the rule's: a frame's rounding, and a reply's way.
constexpr std::int64_t kLeewaySeconds = 2;

// The screen of that class, wherever it stands in the stack; none when there is none.
template <typename Screen>
Screen* Find() {
    for (const auto& screen : tessaly::TSYScreenManager::GetInstance().GetScreens()) {
        if (auto* found = dynamic_cast<Screen*>(screen.get())) return found;
    }
    return nullptr;
}

// The pointer leads into the screen's own machine, so it must not be followed once that screen is
// gone.
const PWFGenericSlotMachine* OpenMachine() {
    const auto* play = Find<vodezeri::GamePlayScreen>();
    return play ? &play->GetMachine() : nullptr;
}

// Whether the record is loaded and shown: not while the game signs in, also again after a long time away or a
// Facebook sign-in, when it clears the record as it leaves for the splash or the loading screen.
bool IsPlaying() {
    // Asked first, because a lobby or machine screen further down the stack must not count as
    // playing while one of these is present.
    if (Find<vodezeri::LoadingScreen>() || Find<vodezeri::SplashScreen>()) return false;
    return Find<vodezeri::LobbyScreen>() || Find<vodezeri::WorldSelectionScreen>() || Find<vodezeri::GamePlayScreen>();
}

std::string AchievementId(int number) {
    return "a_" + std::to_string(number);
}

std::string CoinsText(Coins coins) {
    return std::to_string(coins);
}

// An open machine's own balance goes before the record's total. Begin and Check both read this
// figure, so that the books start from and are compared with the same one.
Coins OnDevice() {
    const PWFGenericSlotMachine* machine = OpenMachine();
    return machine ? machine->GetCoinBalance() : UserData::GetInstance().GetTotalCoins();
}

}  // namespace

// Starts from what the device holds: coins already there and levels already reached count as paid,
// so only later changes become dues. Requests noted so far are skipped. The ledger keeps the
// network's address, so the network must outlive its use here.
void CoinLedger::Begin(const TestNetwork& network, const server::Record& onServer) {
    network_ = &network;
    requestsCounted_ = network.Noted();
    const UserData& user = UserData::GetInstance();
    current_ = user.GetUserID();
    Account& account = Current();
    account.balance = OnDevice();
    account.levelPaid = dues_.LevelFor(user.GetXP());
    account.lastHourly = onServer.Number("lastBonusTime");
    account.facebook = vodezeri::GameUtil::GetInstance().IsFBLogin();
    coinsBefore_ = user.GetTotalCoins();
    before_ = {};
}

void CoinLedger::Load(const TestNetwork& network, const std::string& saved) {
    network_ = &network;
    requestsCounted_ = network.Noted();
    const auto books = server::ParseJson(saved);
    if (!books) throw std::runtime_error("the books of the last launch are unreadable");
    FromJson(*books);
    // Raised after FromJson, which overwrites it with the saved number. It counts from zero, so
    // the messages add one: the first launch is 0 here and "launch 1" in a report.
    ++launch_;
}

// Whatever a screen still holds is booked first, since the pointers to machines and games cannot
// be written to the books. Calling this therefore changes the ledger.
std::string CoinLedger::Save() {
    SettleHeld();
    return ToJson().toStyledString();
}

// Must be called before the Back is sent, while the card is still the top screen. With a popup in
// front the card is not marked, so its win stays due.
void CoinLedger::BeforeBack() {
    if (scratchCard_ && Player::TopScreen<vodezeri::MiniGame_ScratchGame>() == scratchCard_.get() &&
        vodezeri::FrontPopUpId() == PopUpId::None) {
        scratchForfeited_ = true;
    }
}

// Books an amount to the current account and remembers it for later explanations. A zero is
// dropped here, so callers can pass a total without checking it first. Bets and stakes do not come
// this way: they lower the balance directly and never appear among the dues.
void CoinLedger::Owe(const std::string& what, Coins amount) {
    if (amount == 0) return;
    Current().balance += amount;
    owed_ += amount;
    dues_booked_.push_back(
        {what, amount, "launch " + std::to_string(launch_ + 1) + ", frame " + std::to_string(frame_)});
    // Only the list is trimmed. The count of dues since the last balance goes on rising and may
    // pass the list's size, which Check allows for.
    if (dues_booked_.size() > kDuesKept) dues_booked_.pop_front();
    ++duesSinceBalanced_;
    if (kTrace)
        std::printf("due: %s %lld at %s\n", what.c_str(), static_cast<long long>(amount),
                    dues_booked_.back().when.c_str());
}

// Touches and trips to the background act between frames, so each frame is compared with the end of the last one.
void CoinLedger::AfterFrame(int frame) {
    frame_ = frame;
    ReadRequests();
    // Comes before the other steps so that dues found in this frame go to the account now playing.
    if (IsPlaying()) FollowAccount();
    FollowSpins();
    FollowCardGame();
    FollowPickGame();
    FollowScratchCard();
    // A guest whose progress a link took has none to be paid for.
    if (IsPlaying() && !Current().unknown && Current().movedTo.empty()) FollowLevelsAndAchievements();
    FollowBonuses();
    // Set last, because FollowBonuses needs the total from the end of the frame before to see what
    // this frame added.
    coinsBefore_ = UserData::GetInstance().GetTotalCoins();
}

// The device plays under the account that its user id names. A guest that a Facebook sign-in links to an account that
// does not yet exist gives that account its progress, and keeps none.
void CoinLedger::FollowAccount() {
    const std::string& id = UserData::GetInstance().GetUserID();
    // An empty id means that no account is loaded, so the last known one stays current.
    if (id.empty() || id == current_) return;
    const bool facebook = vodezeri::GameUtil::GetInstance().IsFBLogin();
    const char* how = "";
    if (!accounts_.contains(id)) {
        Account& guest = Current();
        Account& account = accounts_[id];
        // Only a first move from a guest to a new Facebook account carries progress over. The
        // exchange moves balance, levels and achievements and leaves the guest blank except for
        // movedTo. The login bonus is marked as not yet given, so the new account can be owed it.
        // Any other new id is marked unknown, and Check adopts what it holds.
        if (facebook && !guest.facebook && guest.movedTo.empty()) {
            account = std::exchange(guest, Account{});
            guest.movedTo = id;
            account.loginBonus = false;
            how = ", taking its progress";
        } else {
            account.unknown = true;
            how = ", a new record";
        }
        account.facebook = facebook;
    } else if (!accounts_[id].movedTo.empty()) {
        // The guest's progress now belongs to the linked account, so it restarts from zero as
        // unknown. With the balance at zero, Check can tell the coins it started with from those
        // that came since.
        accounts_[id].unknown = true;
        accounts_[id].balance = 0;
        how = ", which starts over";
    }
    std::printf("at launch %d, frame %d, the device plays as %s after %s%s\n", launch_ + 1, frame_, id.c_str(),
                current_.c_str(), how);
    current_ = id;
}

// A spin's outcome is decided as it starts, and is paid as its reels stop, which may be in the frame in which auto spin
// starts the next.
void CoinLedger::FollowSpins() {
    Look now;
    now.machine = OpenMachine();
    if (now.machine) {
        now.state = now.machine->GetState();
        now.result = now.machine->GetCurrentResult();
        now.freeSpinMode = now.machine->IsFreeSpinMode();
        now.freeSpins = now.freeSpinMode || now.machine->GetFreeSpinCount() > 0;
    }
    // The earlier machine may already be gone, so its address is compared and never followed.
    const bool sameMachine = now.machine && now.machine == before_.machine;
    // Each spin brings a new result object, so a changed address marks a start even when the state
    // reads Spinning in both frames, as it can with auto spin.
    const bool started = sameMachine && now.result && now.result.get() != before_.result.get();
    // A win falls due when the reels stop, when the next spin has already begun, or when the
    // machine has gone. This has to run before the new spin's win is stored below, or that would
    // overwrite the unpaid one.
    if (unpaidWin_ && (!sameMachine || started || now.state != MachineState::Spinning)) {
        const Coins win = *std::exchange(unpaidWin_, std::nullopt);
        // The last frame's mode is used because the win belongs to the spin just ended, while the
        // machine may already have left free spins.
        if (before_.freeSpinMode) {
            freeSpinWins_ += win;
        } else {
            Owe("the win of spin " + std::to_string(spins_), win);
        }
    }
    // A machine that closes, as a restart or a sign-in closes it, pays its free spins' wins as their end does.
    const bool closed = before_.machine && now.machine != before_.machine;
    // Runs after the last win has been added, so that win is multiplied too. The exchange empties
    // the sum, so a later close cannot book it again; a machine that closes without free spins
    // gives zero, which Owe ignores.
    if ((sameMachine && before_.freeSpinMode && !now.freeSpinMode) || closed) {
        Owe("the free spins' doubled total", Dues::kFreeSpinMultiplier * std::exchange(freeSpinWins_, 0));
    }
    if (started) {
        ++spins_;
        // Whether the spin was free is judged by the frame before it started, because the count of
        // free spins may have dropped to zero by now.
        if (!before_.freeSpins) {
            const Coins bet = now.machine->GetDataManager().GetTotalBet();
            Current().balance -= bet;
            bets_ += bet;
        }
        unpaidWin_ = now.result->totalWin;
    }
    before_ = std::move(now);
}

// The stake leaves as the table opens; the pot, as it stands when the table closes, is owed.
void CoinLedger::FollowCardGame() {
    auto* game = Find<vodezeri::DoubleOrNothingScreen>();
    // The same table, or none in both frames, changes nothing. On a change the old pot is read
    // after its screen has left the stack, so cardGame_ must still keep that game alive.
    if (game == cardGame_.get()) return;
    if (cardGame_) Owe("the card game's pot", cardGame_->GetPot());
    cardGame_ = game;
    if (game) Current().balance -= game->GetStake();
}

void CoinLedger::FollowPickGame() {
    auto* game = Find<vodezeri::PickGame>();
    if (game == pickGame_.get()) return;
    // Booked once, when the game leaves the stack or another takes its place, from the total it
    // then shows.
    if (pickGame_) Owe("the pick game's total", pickGame_->Total());
    pickGame_ = game;
}

// The day's card is played once its six tiles are exposed; its win is owed as it closes, unless the player's Back
// closed it.
void CoinLedger::FollowScratchCard() {
    auto* card = Find<vodezeri::MiniGame_ScratchGame>();
    if (card != scratchCard_.get()) {
        // A win is due only for a card that was fully exposed and not forfeited; one closed early
        // books nothing.
        if (scratchCard_ && scratchWin_ && !scratchForfeited_) {
            Coins win = scratchCard_->GetPot();
            // A pot at or above the jackpot is taken to include it already; a smaller one has it
            // added.
            if (scratchCard_->HasJackpot() && win < Dues::kScratchJackpot) win += Dues::kScratchJackpot;
            Owe("the scratch card's win", win);
        }
        scratchCard_ = card;
        scratchWin_.reset();
        scratchForfeited_ = false;
    }
    if (!card) return;
    // Once scratchWin_ is set the same card is not counted again in later frames.
    if (scratchWin_ || card->GetExposedCount() < vodezeri::MiniGame_ScratchGame::kTilesToExpose) return;
    const std::int64_t now = engine::clock::Seconds();
    Account& account = Current();
    if (CardPlayedToday()) {
        faults_.push_back("the day's scratch card was played again at " + std::to_string(now) + " seconds, " +
                          std::to_string(now - account.cardPlayedAt) + " seconds after the last, at launch " +
                          std::to_string(launch_ + 1) + ", frame " + std::to_string(frame_));
        scratchForfeited_ = true;  // not due, so its win is no due of the books
    } else {
        account.cardPlayedAt = now;
    }
    // Only marks the card as played. The amount is read from the pot when the card closes.
    scratchWin_ = 0;
}

// "Today" is a span of kDay seconds from the last play and not a calendar day: a card played at
// time t may be played again from t + kDay on. A negative time means that none was played. The
// lookup uses find, as this const method must not create an account.
bool CoinLedger::CardPlayedToday() const {
    const auto found = accounts_.find(current_);
    if (found == accounts_.end()) return false;
    const std::int64_t at = found->second.cardPlayedAt;
    return at >= 0 && engine::clock::Seconds() < at + Dues::kDay;
}

void CoinLedger::FollowLevelsAndAchievements() {
    const UserData& user = UserData::GetInstance();
    Account& account = Current();
    // Pays each level passed, also when several come at once: from levelPaid 3 to level 5, the
    // rewards of levels 4 and 5 are both booked.
    for (const int level = dues_.LevelFor(user.GetXP()); account.levelPaid < level;) {
        ++account.levelPaid;
        Owe("level " + std::to_string(account.levelPaid) + "'s reward", dues_.LevelReward(account.levelPaid));
    }
    for (int i = 1; i <= vodezeri::kAchievementCount; ++i) {
        // The insertion succeeds once for each id, which keeps an achievement from being owed in
        // every later frame. The spin count noted with it lets Check tell when its offer is
        // overdue.
        if (user.IsAchieved(AchievementId(i)) && account.achievements.insert(AchievementId(i)).second) {
            Owe("achievement " + AchievementId(i) + "'s reward", dues_.achievement);
            account.achievementsToOffer.push_back({AchievementId(i), spins_});
        }
    }
}

// The bonuses that popups and the lobby show: the login bonus once for each account, the share incentive once a day,
// the tally's reward once a week, and the hourly bonus once an hour.
void CoinLedger::FollowBonuses() {
    Account& account = Current();
    // Each popup as it comes to the front; two of a kind may follow each other.
    const tessaly::IPopUp* shown = tessaly::PopUpManager::GetInstance().GetFrontPopUp();
    // A popup that was already in front in the last frame reads as None, so each one is acted on
    // once, however long it stays.
    const PopUpId front = shown == frontPopUp_ ? PopUpId::None : vodezeri::FrontPopUpId();
    frontPopUp_ = shown;
    if (front == PopUpId::LoginBonus && !account.loginBonus) {
        account.loginBonus = true;
        Owe("the login bonus", dues_.login);
    }
    // Offers are taken to come in the order in which the achievements were won, so the oldest
    // leaves the queue.
    if (front == PopUpId::AchievementUnlocked && !account.achievementsToOffer.empty()) {
        account.achievementsToOffer.erase(account.achievementsToOffer.begin());
    }
    // The days are kept for the whole ledger and not for each account, so changing accounts does
    // not earn a second incentive on the same day.
    if (front == PopUpId::Incentives && incentiveDays_.insert(vodezeri::GameUtil::GetToday()).second) {
        Owe("the share incentive", dues_.shareIncentive);
    }

    const auto* tally = Find<vodezeri::FTLScreen>();
    // A visit is counted when the tally closes, not when it opens.
    if (!tally && std::exchange(tallyShown_, false)) ++tallyVisits_;
    tallyShown_ |= tally != nullptr;
    if (tally && tally->IsShowingResultPage() && tally->CanCollect() &&
        account.tallyWeeks.insert(UserData::GetInstance().GetCurrentWeekTournamentID()).second) {
        Owe("the weekly tally's reward", dues_.tournament);
        // Allows the reward to stay unpaid until the next visit ends. Shown with tallyVisits_ at
        // 2, this becomes 3; closing that visit makes the count 3, so it may still wait, and
        // closing the next makes it 4, so it may not.
        account.tallyToPay = tallyVisits_ + 1;
    }

    // The board shows the bonus due, and then the coins that its button paid.
    const bool lobby = Player::TopScreen<vodezeri::LobbyScreen>() != nullptr;
    const bool due = lobby && vodezeri::HourlyBonus::IsTimeKnown() && vodezeri::HourlyBonus::IsDue();
    const Coins gain = UserData::GetInstance().GetTotalCoins() - coinsBefore_;
    // The payment is inferred: the bonus was due in the last frame, is no longer due, the lobby is
    // still on top and the coins rose by at least the bonus. More than the bonus is accepted
    // because another payment may land in the same frame.
    if (hourlyDue_ && !due && lobby && gain >= dues_.hourly) {
        const std::int64_t now = engine::clock::Seconds();
        // A payment inside the hour becomes a fault and no due, so Check will also find its coins
        // beyond the books. A negative time means that no earlier payment is known.
        if (account.lastHourly >= 0 && now < account.lastHourly + Dues::kHour) {
            faults_.push_back("the hourly bonus was paid again " + std::to_string(now - account.lastHourly) +
                              " seconds after the last, at launch " + std::to_string(launch_ + 1) + ", frame " +
                              std::to_string(frame_));
        } else {
            account.lastHourly = now;
            Owe("the hourly bonus", dues_.hourly);
        }
    }
    hourlyDue_ = due;
}

// Books what is still held by a spin, free spins, a game or a card, then lets go of the screens so
// that none is booked again.
void CoinLedger::SettleHeld() {
    if (unpaidWin_) {
        const Coins win = *std::exchange(unpaidWin_, std::nullopt);
        if (before_.freeSpinMode) {
            freeSpinWins_ += win;
        } else {
            Owe("the win of spin " + std::to_string(spins_) + ", still turning", win);
        }
    }
    Owe("the doubled total of free spins under way", Dues::kFreeSpinMultiplier * std::exchange(freeSpinWins_, 0));
    if (cardGame_) Owe("the card game's pot on the table", cardGame_->GetPot());
    if (pickGame_) Owe("the pick game's total so far", pickGame_->Total());
    if (scratchCard_ && scratchWin_ && !scratchForfeited_) Owe("the scratch card's win shown", scratchCard_->GetPot());
    cardGame_ = nullptr;
    pickGame_ = nullptr;
    scratchCard_ = nullptr;
    before_ = {};
}

void CoinLedger::ReadRequests() {
    for (const TestNetwork::Request& request : network_->RequestsFrom(requestsCounted_)) {
        ++requestsCounted_;
        if (request.Failed()) {
            // One failure is enough to doubt the server until a later setWithGlobalData request
            // succeeds. The order counts: a failure followed by such a request ends the doubt, the
            // reverse leaves it.
            serverInDoubt_ = true;
            ++failedRequests_;
        } else if (request.Mentions("User.setWithGlobalData")) {
            serverInDoubt_ = false;
        }
    }
}

// Tells whether no coins are on their way. Check compares exact amounts, so a turning reel, a
// celebration, remaining free spins or an open popup could make a correct balance look wrong. A
// screen change or auto spin rules it out as well.
bool CoinLedger::IsSettled() {
    const bool screen = Player::TopScreen<vodezeri::LobbyScreen>() ||
                        Player::TopScreen<vodezeri::WorldSelectionScreen>() ||
                        Player::TopScreen<vodezeri::GamePlayScreen>();
    if (!screen || !IsPlaying() || Player::IsChangingScreen() || vodezeri::FrontPopUpId() != PopUpId::None) {
        return false;
    }
    const PWFGenericSlotMachine* machine = OpenMachine();
    return !machine || (machine->GetState() == MachineState::Idle && !machine->IsFreeSpinMode() &&
                        machine->GetFreeSpinCount() == 0 && !machine->IsCelebrating() && !machine->IsAutoSpin());
}

// Returns an empty text when all agrees. It also changes the books: faults are handed out once,
// unknown accounts are adopted, and a wrong balance is replaced by the device's, so that one error
// is not reported again.
std::string CoinLedger::Check(bool online) {
    std::string text;
    for (const std::string& fault : std::exchange(faults_, {})) text += fault + ". ";
    const UserData& user = UserData::GetInstance();
    Account& account = Current();
    const Coins device = OnDevice();
    if (account.unknown) {  // a new record: what it starts with is its own
        // Its balance holds only what came since: the rest is what the record started with.
        if (!account.movedTo.empty() && device - account.balance > dues_.welcome) {
            text += "account " + current_ + " gave its progress to the linked account " + account.movedTo +
                    ", and holds " + CoinsText(device - account.balance) +
                    " coins again where a guest that starts over has " + CoinsText(dues_.welcome) +
                    ": they are counted twice. ";
        }
        const bool facebook = account.facebook;
        // Resetting the account also clears unknown and movedTo, so from here on it is followed
        // like any other. The levels and achievements it already has are marked as paid, or they
        // would be owed in the next frame.
        account = Account{};
        account.facebook = facebook;
        account.balance = device;
        account.levelPaid = dues_.LevelFor(user.GetXP());
        for (int i = 1; i <= vodezeri::kAchievementCount; ++i) {
            if (user.IsAchieved(AchievementId(i))) account.achievements.insert(AchievementId(i));
        }
    }
    // An achievement's popup may wait for a spin or two; one not offered after a few, online, never will be.
    std::string overdue;
    Coins overdueRewards = 0;
    std::vector<ToOffer> waiting;
    for (const ToOffer& achievement : account.achievementsToOffer) {
        // Won at spin 10, an achievement is overdue from spin 16 on. While offline or with the
        // server in doubt it just goes on waiting.
        if (online && !serverInDoubt_ && spins_ - achievement.spins > kSpinsToOffer) {
            overdue += " " + achievement.id;
            overdueRewards += dues_.achievement;
        } else {
            waiting.push_back(achievement);
        }
    }
    // The tally's reward, shown and not collected, is offered again at the next visit of the tally.
    const bool tallyWaits = account.tallyToPay >= tallyVisits_;
    // Those still waiting may have been paid all the same, as a reset pays them; the last ones are taken to wait.
    const auto balancesWith = [&](std::size_t achievements, bool tally) {
        return device ==
               account.balance - dues_.achievement * static_cast<Coins>(achievements) - (tally ? dues_.tournament : 0);
    };
    std::optional<std::pair<std::size_t, bool>> stillWaiting;  // achievements, and the tally's reward
    // Tries the fewest unpaid rewards first. With two waiting, a reward of 100, books at 1,200 and
    // a device at 1,100, none unpaid does not fit but one does, so one is kept as waiting. For
    // each count the tally's reward is tried only after the achievements alone have failed.
    for (std::size_t unpaid = 0; unpaid <= waiting.size() && !stillWaiting; ++unpaid) {
        if (balancesWith(unpaid, false)) stillWaiting = {unpaid, false};
        if (!stillWaiting && tallyWaits && balancesWith(unpaid, true)) stillWaiting = {unpaid, true};
    }
    const std::size_t unpaid = stillWaiting ? stillWaiting->first : 0;
    // Keeps the last ones won and drops the earlier ones as paid.
    account.achievementsToOffer.assign(waiting.end() - static_cast<std::ptrdiff_t>(unpaid), waiting.end());
    if (!stillWaiting || !stillWaiting->second) account.tallyToPay = -1;
    if (!stillWaiting) {
        account.achievementsToOffer.clear();
        const Coins notOffered = dues_.achievement * static_cast<Coins>(waiting.size());
        // Blames the missing offers only when the overdue rewards, together with all those still
        // waiting, explain the gap to the coin.
        const bool neverOffered = overdueRewards > 0 && device == account.balance - notOffered - overdueRewards;
        text += "account " + current_ + " holds " + CoinsText(device) + " coins where the books say " +
                CoinsText(account.balance) + ": " +
                (neverOffered ? "the reward of achievements" + overdue + ", won and never offered, never paid"
                              : NameDifference(device - account.balance)) +
                ". The dues since the books last balanced:";
        // Starts at the first due since the last check: with 40 kept and 3 new ones at index 37,
        // with 43 new ones at index 0, as the subtraction must not go below zero.
        for (std::size_t i = dues_booked_.size() - std::min(duesSinceBalanced_, dues_booked_.size());
             i < dues_booked_.size(); ++i) {
            text += " " + dues_booked_[i].what + " " + CoinsText(dues_booked_[i].amount) + " at " +
                    dues_booked_[i].when + ";";
        }
        if (notOffered > 0) text += " of them, achievements still to be offered: " + CoinsText(notOffered) + ".";
        account.balance = device;  // so that a later check names only what comes after
    }
    duesSinceBalanced_ = 0;
    if (kTrace) std::printf("checked at frame %d: %lld\n", frame_, static_cast<long long>(device));
    const int level = dues_.LevelFor(user.GetXP());
    if (user.GetLevel() != level) {
        text += "the device is at level " + std::to_string(user.GetLevel()) + " where the level table gives " +
                std::to_string(level) + " for " + std::to_string(user.GetXP()) + " points. ";
    }
    const std::int64_t now = engine::clock::Seconds();
    // Only a bonus that comes too early is reported. With 100 seconds left by the rule, a device
    // showing 98 passes and one showing 97 does not.
    if (account.lastHourly >= 0 && vodezeri::HourlyBonus::IsTimeKnown() &&
        vodezeri::HourlyBonus::SecondsLeft() + kLeewaySeconds < account.lastHourly + Dues::kHour - now) {
        text += "the hourly bonus is due in " + std::to_string(vodezeri::HourlyBonus::SecondsLeft()) +
                " seconds, where its rule says " + std::to_string(account.lastHourly + Dues::kHour - now) + ". ";
    }
    const vodezeri::GameUtil& run = vodezeri::GameUtil::GetInstance();
    // The device's remaining time is compared only once its daily bonus data has arrived.
    if (CardPlayedToday() && run.dailyBonusDataReceived &&
        run.getTimeRemainingForDailyBonus() + kLeewaySeconds < account.cardPlayedAt + Dues::kDay - now) {
        text += "the day's scratch card is due in " + std::to_string(run.getTimeRemainingForDailyBonus()) +
                " seconds, where its rule says " + std::to_string(account.cardPlayedAt + Dues::kDay - now) + ". ";
    }
    return text;
}

// The due, or the two dues, that the difference is: never paid when the device is short, paid twice when it is over.
std::string CoinLedger::NameDifference(Coins difference) const {
    // The search works on the size of the gap; its sign only picks the verdict. A single due is
    // preferred to a pair, and both searches run from the newest, so of equal amounts the latest
    // is named.
    const Coins missing = difference < 0 ? -difference : difference;
    const char* verdict = difference < 0 ? "never paid" : "paid twice";
    for (auto due = dues_booked_.rbegin(); due != dues_booked_.rend(); ++due) {
        if (due->amount == missing)
            return due->what + " (" + CoinsText(due->amount) + "), due at " + due->when + ", " + verdict;
    }
    for (auto first = dues_booked_.rbegin(); first != dues_booked_.rend(); ++first) {
        // Starts one after the first, so no due is paired with itself and no pair is tried twice.
        for (auto second = first + 1; second != dues_booked_.rend(); ++second) {
            if (first->amount + second->amount == missing) {
                return first->what + " (due at " + first->when + ") and " + second->what + " (due at " + second->when +
                       "), " + verdict;
            }
        }
    }
    std::string latest = "no due comes to " + CoinsText(missing) + "; the latest dues:";
    for (auto due = dues_booked_.rbegin(); due != dues_booked_.rend() && due - dues_booked_.rbegin() < 5; ++due) {
        latest += " " + due->what + " " + CoinsText(due->amount) + " at " + due->when + ";";
    }
    return latest;
}

// Compares the record's own total and not an open machine's balance, and leaves the books
// untouched. An empty text means that both sides agree.
std::string CoinLedger::CompareWithServer(const server::Record& onServer) {
    const UserData& user = UserData::GetInstance();
    std::string text;
    const auto compare = [&](const char* name, std::int64_t device) {
        if (onServer.Number(name) != device) {
            text += name + std::string(" is ") + std::to_string(device) + " on the device and " +
                    std::to_string(onServer.Number(name)) + " on the server. ";
        }
    };
    compare("coins", user.GetTotalCoins());
    compare("xp", user.GetXP());
    compare("totalSpin", user.GetTotalSpins());
    // The achievements are JSON text inside the record's attribute, so they need parsing of their
    // own. If that fails or gives no object, each one counts as absent on the server.
    const auto achievements = server::ParseJson(onServer.Attributes()["achievements_"]["S"].asString());
    for (int i = 1; i <= vodezeri::kAchievementCount; ++i) {
        const bool onTheServer = achievements && achievements->isObject() && achievements->isMember(AchievementId(i));
        if (onTheServer != user.IsAchieved(AchievementId(i))) {
            text += "achievement " + AchievementId(i) +
                    (onTheServer ? " is only on the server. " : " is only on the device. ");
        }
    }
    return text;
}

std::string CoinLedger::Summary() const {
    std::ostringstream text;
    // The current account must already be in the books, since at() throws for an unknown id.
    text << spins_ << " spins, bets " << bets_ << ", dues " << owed_ << " over " << accounts_.size()
         << " accounts, balance " << accounts_.at(current_).balance << " of " << current_;
    return text.str();
}

Json::Value CoinLedger::ToJson() const {
    Json::Value books;
    for (const auto& [id, account] : accounts_) {
        Json::Value& entry = books["accounts"][id];
        entry["balance"] = Json::Int64{account.balance};
        entry["levelPaid"] = account.levelPaid;
        for (const std::string& achievement : account.achievements) entry["achievements"].append(achievement);
        // Ids and spin counts go into two arrays that must stay in step, as FromJson joins them
        // again by index.
        for (const ToOffer& achievement : account.achievementsToOffer) {
            entry["toOffer"].append(achievement.id);
            entry["toOfferSpins"].append(achievement.spins);
        }
        for (const int week : account.tallyWeeks) entry["tallyWeeks"].append(week);
        entry["lastHourly"] = Json::Int64{account.lastHourly};
        entry["cardPlayedAt"] = Json::Int64{account.cardPlayedAt};
        entry["loginBonus"] = account.loginBonus;
        entry["tallyToPay"] = account.tallyToPay;
        entry["facebook"] = account.facebook;
        entry["unknown"] = account.unknown;
        entry["movedTo"] = account.movedTo;
    }
    books["current"] = current_;
    for (const Due& due : dues_booked_) {
        Json::Value entry;
        entry["what"] = due.what;
        entry["amount"] = Json::Int64{due.amount};
        entry["when"] = due.when;
        books["dues"].append(entry);
    }
    for (const std::string& day : incentiveDays_) books["incentiveDays"].append(day);
    books["launch"] = launch_;
    // A tally still open is counted as a finished visit, because tallyShown_ is not saved and its
    // closing would otherwise be lost.
    books["tallyVisits"] = tallyVisits_ + (tallyShown_ ? 1 : 0);
    books["duesSinceBalanced"] = Json::UInt64{duesSinceBalanced_};
    books["serverInDoubt"] = serverInDoubt_;
    books["failedRequests"] = failedRequests_;
    books["spins"] = spins_;
    books["bets"] = Json::Int64{bets_};
    books["owed"] = Json::Int64{owed_};
    return books;
}

// Adds to the accounts and dues already present, so it belongs on a fresh ledger. Its keys must
// match those of ToJson. Lists that were empty were never written; reading them from the const
// value gives null, and the loops then do nothing.
void CoinLedger::FromJson(const Json::Value& books) {
    for (const std::string& id : books["accounts"].getMemberNames()) {
        const Json::Value& entry = books["accounts"][id];
        Account& account = accounts_[id];
        account.balance = entry["balance"].asInt64();
        account.levelPaid = entry["levelPaid"].asInt();
        for (const Json::Value& achievement : entry["achievements"])
            account.achievements.insert(achievement.asString());
        for (Json::ArrayIndex i = 0; i < entry["toOffer"].size(); ++i) {
            account.achievementsToOffer.push_back({entry["toOffer"][i].asString(), entry["toOfferSpins"][i].asInt()});
        }
        for (const Json::Value& week : entry["tallyWeeks"]) account.tallyWeeks.insert(week.asInt());
        account.lastHourly = entry["lastHourly"].asInt64();
        account.cardPlayedAt = entry["cardPlayedAt"].asInt64();
        account.loginBonus = entry["loginBonus"].asBool();
        account.tallyToPay = entry["tallyToPay"].asInt();
        account.facebook = entry["facebook"].asBool();
        account.unknown = entry["unknown"].asBool();
        account.movedTo = entry["movedTo"].asString();
    }
    current_ = books["current"].asString();
    for (const Json::Value& entry : books["dues"]) {
        dues_booked_.push_back({entry["what"].asString(), entry["amount"].asInt64(), entry["when"].asString()});
    }
    for (const Json::Value& day : books["incentiveDays"]) incentiveDays_.insert(day.asString());
    launch_ = books["launch"].asInt();
    tallyVisits_ = books["tallyVisits"].asInt();
    duesSinceBalanced_ = books["duesSinceBalanced"].asUInt64();
    serverInDoubt_ = books["serverInDoubt"].asBool();
    failedRequests_ = books["failedRequests"].asInt();
    spins_ = books["spins"].asInt();
    bets_ = books["bets"].asInt64();
    owed_ = books["owed"].asInt64();
}

}  // namespace support
