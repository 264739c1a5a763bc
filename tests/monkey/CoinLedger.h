#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "slotengine/machine/PWFGenericSlotMachine.h"
#include "tests/player/Player.h"
#include "tests/support/NotificationWatcher.h"

namespace support {

// The player's coins as counted from outside the game's books: the start, less every bet the machine took and every
// stake the card game took, plus every win the reels showed and every reward the device sent to the server, once
// however often it was tried. It watches the end of each frame (see Player::WatchFrames) and is read at quiet moments,
// when no spin or celebration is under way.
//
// A reward is tried again when the device hears of its failure while it is online; offline, on the failure that makes
// it give up (which it hears as the connection lost) and after the sign-in has abandoned it, the next reward goes
// instead. A failure that the device hears in a frame is of the last reward that failed before the frame began, and
// its retry is on its way as the next frame begins, give or take a frame while a held request slows the relay.
//
// It also follows whether the server can be behind the device. The game keeps what a failed save carried and sends its
// totals again after the next save that the server confirms, so the server is in doubt from a failed request until a
// later spin's report (which carries the totals) gets its reply.
class CoinLedger {
public:
    void Begin(vodezeri::Coins start, const TestNetwork& network);
    void BeforeFrame();
    void AfterFrame();

    // The coins that the device should hold, with what its machine holds back for a celebration.
    vodezeri::Coins Expected() const;
    // Whether a failed request has not yet been followed by a confirmed report of the totals.
    bool ServerInDoubt() const { return serverInDoubt_; }
    // What the device holds, as the ledger compares it.
    static vodezeri::Coins OnDevice();
    // Whether no spin, free spins or celebration is in flight, so that nothing is half counted.
    static bool IsSettled();
    std::string Summary() const;
    int Spins() const { return spins_; }
    int FailedRequests() const { return failedRequests_; }

private:
    struct Look {
        const quorvel::PWFGenericSlotMachine* machine = nullptr;
        quorvel::MachineState state = quorvel::MachineState::Idle;
        // Each spin makes a new one; holding it keeps the next from taking its place in memory.
        engine::Ref<const quorvel::ResultObject> result;
        bool freeSpins = false;  // a free spin is playing or still to play
        bool freeSpinMode = false;
        bool cardGame = false;
    };
    // The number of the first request, as the network counts them, that comes too late to be a retry.
    struct RetryDeadline {
        static constexpr int kFrames = 3;
        int framesLeft = kFrames;
        std::size_t request = -1;

        void OnFrame(std::size_t noted) {
            if (framesLeft > 0 && --framesLeft == 0) request = noted;
        }
    };
    // Of a reward, as the device heard it, until it is known which reward it was.
    struct HeardFailure {
        bool online = false;
        std::size_t failedBefore = 0;  // the request of that number
        RetryDeadline deadline;
    };
    struct Retry {
        std::string request;
        RetryDeadline deadline;
    };

    static Look LookNow();
    void ReadRequests();
    void ReadReward(const TestNetwork::Request& request, std::size_t number);
    // Takes the failures heard of the rewards before the request of this number.
    void TakeHeardFailures(std::size_t number);

    vodezeri::Coins start_ = 0;
    vodezeri::Coins bets_ = 0;
    vodezeri::Coins wins_ = 0;
    vodezeri::Coins freeSpinWins_ = 0;  // until the free spins end and pay them, multiplied
    vodezeri::Coins stakes_ = 0;
    vodezeri::Coins rewards_ = 0;
    std::optional<vodezeri::Coins> unpaidWin_;  // of the spin whose reels still turn
    const TestNetwork* network_ = nullptr;
    std::size_t requestsCounted_ = 0;
    engine::Ref<NotificationWatcher> rewardOutcomes_;
    std::size_t frameStart_ = 0;  // the requests noted when this frame began
    std::deque<HeardFailure> heardFailures_;
    std::optional<std::string> failedReward_;  // the last reward read, if it failed
    std::optional<Retry> retry_;               // that the device is to send next
    bool serverInDoubt_ = false;
    int failedRequests_ = 0;
    int retries_ = 0;  // of rewards
    int spins_ = 0;
    Look before_;  // at the end of the last frame
};

}  // namespace support
