/*
 * Plays a spin on built-in reel strips and writes the outcome as JSON text. Spin wraps what Answer
 * returns in an envelope and keeps the text in reply_ until the next spin replaces it. Answer
 * checks the balance, has game_ play, then copies the state that game_ holds into the result. As
 * game_ outlives a call, the free spins it has left after one spin are read at the start of the
 * next.
 */
#include "slotengine/unused/SlotMachineCore.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>

#include "DataManagers/UserData.h"

namespace vodezeri {

namespace {

const SlotGameManager::Reels& EmulatedReels() {
    static const SlotGameManager::Reels kReels{
        {"reel_1", {0, 3, 9, 1, 5, 2, 10, 0, 4, 7, 1, 6, 11, 2, 3, 0, 8, 4, 1, 5, 2, 6, 0, 3, 7, 1}},
        {"reel_2", {1, 4, 0, 9, 2, 6, 3, 11, 0, 5, 1, 8, 2, 10, 4, 0, 7, 3, 1, 9, 5, 2, 0, 6, 3, 7}},
        {"reel_3", {2, 0, 5, 10, 1, 3, 9, 4, 0, 7, 2, 6, 1, 11, 3, 0, 8, 5, 2, 9, 1, 4, 0, 6, 3, 7}},
        {"reel_4", {3, 1, 11, 0, 6, 2, 9, 5, 1, 4, 0, 10, 7, 2, 3, 8, 0, 1, 9, 4, 2, 5, 0, 6, 1, 7}},
        {"reel_5", {4, 2, 0, 7, 10, 1, 3, 5, 0, 9, 2, 6, 1, 8, 3, 0, 11, 4, 2, 5, 1, 6, 0, 3, 7, 1}},
    };
    return kReels;
}

template <typename Numbers>
Json::Value ListOf(const Numbers& numbers) {
    // Typed as an array from the start, so that a spin without winners writes [] and not null.
    Json::Value list(Json::arrayValue);
    for (const Json::Int64 number : numbers) list.append(number);
    return list;
}

Json::Value Outcome(bool success, const char* message) {
    Json::Value result;
    result["success"] = success;
    result["message"] = message;
    return result;
}

}  // namespace

void SlotMachineCore::Spin(const std::string& /*userId*/, int betPerLine, int lines, bool isFirstSpin,
                           const std::string& requestId, bool isFreeSpin) {
    Json::Value reply;
    reply["id"] = 1;
    reply["result"] = Answer(betPerLine, lines, isFirstSpin, isFreeSpin);
    // Refusals carry the request id too, since it is added after Answer has returned.
    reply["result"]["requestId"] = requestId;
    reply_ = Json::FastWriter().write(reply);
}

Json::Value SlotMachineCore::Answer(int betPerLine, int lines, bool isFirstSpin, bool isFreeSpin) {
    const Coins coins = UserData::GetInstance().GetTotalCoins();
    // The cost is multiplied as Coins, not as int. At 100 a line on 20 lines, 1,999 coins are
    // refused and 2,000 pass.
    if (!isFirstSpin && !isFreeSpin && coins < Coins{betPerLine} * lines) return Outcome(false, "Not enough coins");

    // A spin marked as free counts as at least one: 0 left becomes 1, while 5 left stay 5.
    const int freeSpins = std::max(game_.getFreeSpinsRemaining(), isFreeSpin ? 1 : 0);
    if (!game_.startSpin(EmulatedReels(), betPerLine, lines, coins, freeSpins, isFirstSpin)) {
        return Outcome(false, "Invalid bet");
    }
    Json::Value result = Outcome(true, isFirstSpin ? "default call successfull" : "Spin received successfully");
    result["spin"] = ListOf(game_.getGrid());
    result["winnerLines"] = ListOf(game_.getWinnerLines());
    result["winLineCoins"] = ListOf(game_.getLineCoins());
    result["winnerSlots"] = ListOf(game_.getWinnerSlots());
    result["zoomingSlots"] = ListOf(game_.getZoomingSlots());
    result["freeSpinRemaining"] = game_.getFreeSpinsRemaining();
    result["score"] = Json::Int64{game_.getCoins()};
    result["scoreGained"] = Json::Int64{game_.getCoinsGained()};
    result["miniGameEnable"] = game_.getMiniGameFlag();
    return result;
}

}  // namespace vodezeri
