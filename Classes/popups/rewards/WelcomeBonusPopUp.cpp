/*
 * Shows the welcome bonus and reports it to analytics, but adds no coins. The amount is read once,
 * in the constructor, so the text and the report agree.
 */
#include "popups/rewards/WelcomeBonusPopUp.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"

namespace vodezeri {

WelcomeBonusPopUp::WelcomeBonusPopUp()
    : PopUp(PopUpId::WelcomeBonus, Backdrop::Dimmed), amount_(GameData::GetInstance().GetWelcomeBonusAmount()) {}

void WelcomeBonusPopUp::LoadContent() {
    const auto centre = AddSprite("coinsPop/bg").GetCenter();
    AddButton(kCoinsPopButton, Answer::BeginGame);
    AddText("welcome to pawfall slots!", centre + Offset{0, 110});
    AddText("enjoy this coins bonus of", centre + Offset{0, 87});
    AddText(GameUtil::NumberFormatter(amount_), centre + Offset{0, 67}, {"geometric_18", 1, {1.0f, 0.65f, 0.0f}});
    AddText("to get you started!", centre + Offset{0, 47});
    AddText("play daily and win big!", centre + Offset{0, 27});
    AddText("begin", centre + Offset{0, -104});
    // Sent each time the content loads, not when the button is pressed, so loading twice would
    // report the bonus twice.
    tessaly::QuorvelAnalyticsManager::TrackEconomySourceWelcomeBonus(amount_);
}

}  // namespace vodezeri
