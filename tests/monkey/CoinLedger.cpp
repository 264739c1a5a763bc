#include "tests/monkey/CoinLedger.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>
#include <sstream>

#include "DataManagers/UserData.h"
#include "bonusgames/doubleornothing/DoubleOrNothingScreen.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/net/DataConnection.h"
#include "screens/GamePlayScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/SplashScreen.h"
#include "screens/WorldSelectionScreen.h"

namespace support {

using quorvel::MachineState;
using quorvel::PWFGenericSlotMachine;
using vodezeri::Coins;

namespace {

constexpr char kRewardReply[] = "kAddCoinsNotification";  // under which User.addCoin's outcome comes

const PWFGenericSlotMachine* OpenMachine() {
    for (const auto& screen : tessaly::TSYScreenManager::GetInstance().GetScreens()) {
        if (auto* play = dynamic_cast<vodezeri::GamePlayScreen*>(screen.get())) return &play->GetMachine();
    }
    return nullptr;
}

const vodezeri::DoubleOrNothingScreen* OpenCardGame() {
    for (const auto& screen : tessaly::TSYScreenManager::GetInstance().GetScreens()) {
        if (auto* game = dynamic_cast<vodezeri::DoubleOrNothingScreen*>(screen.get())) return game;
    }
    return nullptr;
}

// Whether the record is loaded and shown: not while the game signs in, also again after a long time away, when it
// clears the record as it leaves for the splash screen.
bool IsPlaying() {
    bool playing = false;
    for (const auto& screen : tessaly::TSYScreenManager::GetInstance().GetScreens()) {
        if (dynamic_cast<vodezeri::LoadingScreen*>(screen.get()) ||
            dynamic_cast<vodezeri::SplashScreen*>(screen.get())) {
            return false;
        }
        playing |= dynamic_cast<vodezeri::LobbyScreen*>(screen.get()) ||
                   dynamic_cast<vodezeri::WorldSelectionScreen*>(screen.get()) ||
                   dynamic_cast<vodezeri::GamePlayScreen*>(screen.get());
    }
    return playing;
}

// A reward's amount, the second parameter of User.addCoin.
Coins AmountAdded(const std::string& body) {
    Json::Value request;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(body.data(), body.data() + body.size(), &request, &errors)) {
        throw std::runtime_error("unreadable request: " + body);
    }
    if (request["method"].asString() != "User.addCoin") return 0;
    const Json::Value& amount = request["params"][1];
    return amount.isString() ? std::stoll(amount.asString()) : amount.asInt64();
}

}  // namespace

void CoinLedger::Begin(Coins start, const TestNetwork& network) {
    *this = {};
    start_ = start;
    network_ = &network;
    rewardOutcomes_ = engine::MakeRef<NotificationWatcher>(std::initializer_list<std::string>{kRewardReply});
    requestsCounted_ = frameStart_ = network.Noted();
    before_ = LookNow();
}

CoinLedger::Look CoinLedger::LookNow() {
    Look look;
    look.machine = OpenMachine();
    look.cardGame = OpenCardGame() != nullptr;
    if (look.machine) {
        look.state = look.machine->GetState();
        look.result = look.machine->GetCurrentResult();
        look.freeSpinMode = look.machine->IsFreeSpinMode();
        look.freeSpins = look.freeSpinMode || look.machine->GetFreeSpinCount() > 0;
    }
    return look;
}

// Touches and trips to the background act between frames, so each frame is compared with the end of the last one. A
// spin's outcome is decided as it starts, and is paid as its reels stop, which may be in the frame in which auto spin
// starts the next.
void CoinLedger::AfterFrame() {
    ReadRequests();
    const Look now = LookNow();
    const bool sameMachine = now.machine && now.machine == before_.machine;
    const bool started = sameMachine && now.result && now.result.get() != before_.result.get();
    if (unpaidWin_ && (!sameMachine || started || now.state != MachineState::Spinning)) {
        (before_.freeSpinMode ? freeSpinWins_ : wins_) += *std::exchange(unpaidWin_, std::nullopt);
    }
    // A machine that closes, as a restart closes it, pays its free spins' wins as their end does.
    const bool closed = before_.machine && now.machine != before_.machine;
    if ((sameMachine && before_.freeSpinMode && !now.freeSpinMode) || closed) {
        wins_ += PWFGenericSlotMachine::kFreeSpinTotalMultiplier * std::exchange(freeSpinWins_, 0);
    }
    if (started) {
        ++spins_;
        if (!before_.freeSpins) bets_ += now.machine->GetDataManager().GetTotalBet();
        unpaidWin_ = now.result->totalWin;
    }
    if (!before_.cardGame && now.cardGame) stakes_ += OpenCardGame()->GetStake();
    before_ = now;
}

void CoinLedger::BeforeFrame() {
    frameStart_ = network_->Noted();
    for (HeardFailure& failure : heardFailures_) failure.deadline.OnFrame(frameStart_);
    if (retry_) retry_->deadline.OnFrame(frameStart_);
}

// The network's state now is the one that the frame's notifications were delivered in.
void CoinLedger::ReadRequests() {
    const bool online = tessaly::MiscAdapter::GetInstance().IsConnectedToNetwork();
    for (const std::string& outcome : rewardOutcomes_->Heard()) {
        if (outcome == std::string(kRewardReply) + "=" + vodezeri::kErrorOutcome) {
            heardFailures_.push_back({online, frameStart_, {}});
        }
    }
    for (const TestNetwork::Request& request : network_->RequestsFrom(requestsCounted_)) {
        TakeHeardFailures(requestsCounted_);
        if (request.Mentions("User.addCoin")) ReadReward(request, requestsCounted_);
        ++requestsCounted_;
        if (request.Failed()) {
            serverInDoubt_ = true;
            ++failedRequests_;
        } else if (request.Mentions("User.setWithGlobalData")) {
            serverInDoubt_ = false;
        }
    }
    TakeHeardFailures(requestsCounted_);
}

void CoinLedger::ReadReward(const TestNetwork::Request& request, std::size_t number) {
    const bool retry = retry_ && retry_->request == request.body && number < retry_->deadline.request;
    if (retry) {
        ++retries_;
    } else {
        rewards_ += AmountAdded(request.body);
    }
    retry_.reset();
    failedReward_ = request.Failed() ? std::optional(request.body) : std::nullopt;
}

void CoinLedger::TakeHeardFailures(std::size_t number) {
    for (; !heardFailures_.empty() && heardFailures_.front().failedBefore <= number; heardFailures_.pop_front()) {
        const HeardFailure& failure = heardFailures_.front();
        if (failedReward_ && failure.online) retry_ = Retry{*failedReward_, failure.deadline};
        failedReward_.reset();
    }
}

Coins CoinLedger::Expected() const {
    return start_ - bets_ + wins_ - stakes_ + rewards_;
}

Coins CoinLedger::OnDevice() {
    const PWFGenericSlotMachine* machine = OpenMachine();
    return machine ? machine->GetCoinBalance() : vodezeri::UserData::GetInstance().GetTotalCoins();
}

bool CoinLedger::IsSettled() {
    const PWFGenericSlotMachine* machine = OpenMachine();
    if (OpenCardGame() || !IsPlaying() || Player::IsChangingScreen()) return false;
    return !machine || (machine->GetState() == MachineState::Idle && !machine->IsFreeSpinMode() &&
                        machine->GetFreeSpinCount() == 0 && !machine->IsCelebrating() && !machine->IsAutoSpin());
}

std::string CoinLedger::Summary() const {
    std::ostringstream text;
    text << "start " << start_ << ", bets " << bets_ << ", wins " << wins_ << ", stakes " << stakes_ << ", rewards "
         << rewards_ << " (" << retries_ << " of them sent again) over " << spins_ << " spins";
    return text.str();
}

}  // namespace support
