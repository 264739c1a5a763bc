// The lobby's operations that no flow of the game calls.

#include <utility>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Utilities/BoxedNumber.h"
#include "engine/core/Log.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/net/DataConnection.h"
#include "screens/LobbyScreen.h"

namespace vodezeri {

// Names the band that the player's coins fall in. The bands stand in rising order and each number
// is the highest balance still inside, so the first match is the right one: 1,000 coins give the
// 1_x_1K name, 1,001 the 1K_x_10K name, and more than 100,000,000 passes the whole table.
std::string LobbyScreen::GetDailyCoinBalanceForLogging() {
    constexpr std::pair<Coins, const char*> kBands[] = {
        {0, "1_x_1,000_Coin_balance"},           {1'000, "1_x_1K_Coin_balance"},
        {10'000, "1K_x_10K_Coin_balance"},       {100'000, "10K_x_100K_Coin_balance"},
        {1'000'000, "100K_x_1M_Coin_balance"},   {10'000'000, "1M_x_10M_Coin_balance"},
        {100'000'000, "10M_x_100M_Coin_balance"}};
    for (const auto& [most, name] : kBands) {
        if (UserData::GetInstance().GetTotalCoins() <= most) return name;
    }
    return "Above_100M_Coin_balance";
}

// Opens the first offer that the player has not been shown, at most one a run. The flag is set
// only when an offer is opened, so if none is left a later call looks through the list again.
void LobbyScreen::ShowCrossPromo() {
    GameUtil& run = GameUtil::GetInstance();
    if (run.crossPromoShownThisRun) return;
    for (const CrossPromoGame& offer : run.crossPromoGames) {
        if (UserData::GetInstance().IsCrossPromoShown(offer.getPromoID())) continue;
        // The two parts are joined as they are; no slash is put between them.
        const std::string url = DataConnection::GetServerURL() + offer.getURL();
        engine::Log("crosspromo url = %s", url.c_str());
        tessaly::MiscAdapter::GetInstance().CrossPromoView(url);
        run.crossPromoShownThisRun = true;
        return;
    }
}

std::string LobbyScreen::GetToday() {
    return GameUtil::GetToday();
}

void LobbyScreen::DrawMask() {
    tessaly::GLUtils::DrawDimmingLayer();
}

void LobbyScreen::AnimationUpdateHandlerY(engine::Object* value) {
    // The value must hold a double. It is ignored while there is no hourlyBonus_.
    if (hourlyBonus_) hourlyBonus_->SetY(static_cast<float>(engine_extensions::Unbox<double>(value)));
}

}  // namespace vodezeri
