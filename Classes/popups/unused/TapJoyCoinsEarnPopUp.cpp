/*
 * Shows the earned coins and settles them when Continue is pressed: Collect credits them if the
 * device is online, and otherwise queues a connection notice.
 */
#include "popups/unused/TapJoyCoinsEarnPopUp.h"

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/prompts/ConnectionLostPopUp.h"

namespace vodezeri {

TapJoyCoinsEarnPopUp::TapJoyCoinsEarnPopUp(Coins coins)
    : PopUp(PopUpId::TapJoyCoinsEarn, Backdrop::Dimmed), coins_(coins) {}

void TapJoyCoinsEarnPopUp::LoadContent() {
    UseSheet("popups");
    const auto centre = AddSprite("popups/frame").GetCenter();
    AddButton(kStandardButton, centre + Offset{0, -40}, "CONTINUE", Answer::Continue).Does([this] { Collect(); });
    AddText("COINS EARNED!", centre + Offset{0, 15});
    AddText(GameUtil::AddCommasInNumber(coins_), centre + Offset{0, -12}, kAmountFont);
    AddSprite("popups/zel/yipee");
    AddSprite("popups/dorv/yipee");
}

void TapJoyCoinsEarnPopUp::Collect() const {
    // Asked once and kept, so the credit and the notice cannot disagree if the connection changes
    // in between.
    const bool online = tessaly::MiscAdapter::GetInstance().IsConnectedToNetwork();
    if (online) UserData::GetInstance().AddCoins(coins_);
    // From here on just the local is read, none of the popup's fields.
    Close();
    if (!online) QueuePopUp<ConnectionLostPopUp>();
}

}  // namespace vodezeri
