/*
 * Keeps the bet of a spin and fetches the outcome from the service. Changes of the bet end in
 * SetTotalBet, which multiplies lines by bet and saves both, so the total agrees with its factors.
 * A spin is one synchronous pass from the service to the callback.
 */
#include "DataManagers/unused/SpinData.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "DataManagers/requests/JsonView.h"
#include "platform/bridges/MiscAdapter.h"

namespace vodezeri {
namespace {

constexpr char kLinesKey[] = "_betLines_";
constexpr char kBetKey[] = "_NewBetAmountPerLine_";

// Player "42" on machine "7" gets "42_betLines_7" for the lines. Another order of the parts would
// lose the values already saved.
std::string KeyForThisMachine(const char* name) {
    return UserData::GetInstance().GetUserID() + name + GameUtil::GetInstance().GetMachineID();
}

}  // namespace

// The lines and the bet per line are declared before the total, so both have their values when it
// is computed: 20 lines at 50 give 1000.
SpinData::SpinData()
    : betLines_(tessaly::MiscAdapter::GetInstance().GetInteger(KeyForThisMachine(kLinesKey), kLines)),
      betPerLine_(GameData::GetInstance().defaultBetAmount()),
      totalBet_(Coins{betLines_} * betPerLine_) {}

void SpinData::SetTotalBet() {
    // Converting before multiplying makes the product a Coins value from the start.
    totalBet_ = Coins{betLines_} * betPerLine_;
    tessaly::MiscAdapter::GetInstance().SaveInteger(KeyForThisMachine(kLinesKey), betLines_);
    tessaly::MiscAdapter::GetInstance().SaveInteger(KeyForThisMachine(kBetKey), betPerLine_);
}

void SpinData::SetMaxBet() {
    betLines_ = kLines;
    SetTotalBet();
}

void SpinData::SetBetLines() {
    betLines_ = GameData::GetInstance().GetBetLines(betLines_);
    SetTotalBet();
}

void SpinData::SetBetAmountPerLine() {
    betPerLine_ = GameData::GetInstance().GetBetAmount(betPerLine_);
    SetTotalBet();
}

void SpinData::SetWinLines(int line) {
    if (line >= 0 && line < kLines) winLines_[line] = true;
}

void SpinData::SetSlotZoom(int slot, int zoom) {
    if (slot >= 0 && slot < kSlots) slotZoom_[slot] = zoom;
}

void SpinData::GetSpinLines(const ReplyCallback& callback) {
    const UserData& player = UserData::GetInstance();
    service_.Spin(player.GetUserID(), betPerLine_, betLines_, player.IsFirstSpin(), currentRequestID_,
                  freeSpinsRemaining_ > 0);
    GetSpinLinesResponse(callback);
}

void SpinData::GetSpinLinesResponse(const ReplyCallback& callback) const {
    const Json::Value reply = ParseJson(service_.GetSpinResult());
    // A null reply ends the spin without a call of the callback.
    if (!reply.isNull()) callback(reply.toStyledString());
}

}  // namespace vodezeri
