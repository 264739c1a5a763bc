/*
 * Builds the one HUD, keeps its lead bars and scratch-card offer up to date through notifications,
 * and draws the strip. Draw does more than paint: it asks again whether the card is due and moves
 * the coin counter one step, so coins roll only while the HUD is being drawn. Reset clears the
 * state of play but keeps the instance and its observers.
 */
#include "screens/hud/HUD.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "platform/net/DataConnection.h"
#include "popups/unused/TapJoyCoinsEarnPopUp.h"
#include "screens/widgets/Bars.h"

namespace vodezeri {

using namespace tessaly;

namespace {

constexpr float kLeadBarWidth = 51;

HUD* theHud = nullptr;

// The view returned is of the literal and not of the URL, so it stays valid after the URL's string
// is gone. If both names occur, stage01 wins.
std::string_view EnvironmentOf(const std::string& serverUrl) {
    for (const std::string_view name : {"stage01", "stage02"}) {
        if (serverUrl.find(name) != std::string::npos) return name;
    }
    return {};
}

}  // namespace

HUD& HUD::GetInstance() {
    if (!theHud) theHud = new HUD;
    return *theHud;
}

HUD::HUD()
    : coins_(UserData::GetInstance().GetTotalCoins()), environment_(EnvironmentOf(DataConnection::GetServerURL())) {
    if (!EngineUtils::GetInstance().getIsHDDisplay()) levelBar_.MoveY(-1);
    earn_.SetColor(0.7f, 0.7f, 0.7f, 1);
    ShowHomeButton();
    // Both widths are still 0 here, so the bars stay empty until CalculateLeadIndicatorProgress
    // first runs.
    UpdateLeadIndicatorBar();

    auto& notifications = TSYNotificationCenter::sharedNotificationCenter();
    notifications.addObserver(this, &HUD::CalculateLeadIndicatorProgress, notification::kGotTally);
    // The daily bonus's time may arrive after the tally, which would leave a card on offer that is not due.
    notifications.addObserver(this, &HUD::SetDailyPlunderActive, notification::kGotDailyBonusTime);
}

// A HUD that does not exist yet starts out reset, and would only load its art too early.
void HUD::ResetInstance() {
    if (theHud) theHud->Reset();
}

void HUD::Reset() {
    for (PushButton* button : Buttons()) button->Reset();
    spinning_ = freeSpinsActive_ = bonusGameActive_ = scratchAvailable_ = false;
    // Set before the next call, which picks the button's look from this state.
    homeState_ = HOME_STATE::Lobby;
    SetHomeButtonStatus(true);
    environment_ = {};
    coins_.StopSound();
}

void HUD::ShowBalanceAtOnce() {
    coins_.JumpTo(UserData::GetInstance().GetTotalCoins());
}

// Once the daily bonus's time is known and has run out, whichever reply told it and however the game got here.
void HUD::SetDailyPlunderActive() {
    scratchAvailable_ = GameUtil::GetInstance().IsDailyPlunderActive();
}

void HUD::CalculateLeadIndicatorProgress() {
    const UserData& user = UserData::GetInstance();
    // At 50 percent this gives 25.5 of the 51 units. The division is done in float, because in
    // whole numbers anything below 100 would come to 0.
    zelBarWidth_ = static_cast<float>(user.GetZelMachinePercentage()) / 100 * kLeadBarWidth;
    dorvBarWidth_ = static_cast<float>(user.GetDorvMachinePercentage()) / 100 * kLeadBarWidth;
    SetDailyPlunderActive();
    UpdateLeadIndicatorBar();
}

// The two bars grow away from each other.
void HUD::UpdateLeadIndicatorBar() {
    // A width of 20 starts at 31 and ends at 51, so this bar keeps its right edge still, while the
    // other keeps its left.
    ShowBarStretch(zelBar_, kLeadBarWidth - zelBarWidth_, zelBarWidth_);
    ShowBarStretch(dorvBar_, 0, dorvBarWidth_);
}

void HUD::Draw() {
    levelBackground_.Draw();
    levelBar_.Draw();
    for (PushButton* button : {&star_, &home_, &settings_, &leadBackground_}) button->Draw();
    for (Sprite* sprite : {&coinPlate_, &dorvBar_, &zelBar_, &earn_}) sprite->Draw();
    SetDailyPlunderActive();
    if (scratchAvailable_) scratch_.Draw();
    textFont_.setAlpha(0.5f);
    textFont_.DrawString(5, 160, environment_, TextAlignment::Left);
    // DrawLevel may write with this font as well, so the faint setting must not outlast the
    // environment's name.
    textFont_.setAlpha(1);
    zelIcon_.Draw();
    dorvIcon_.Draw();
    DrawLevel();

    // Comes before Text is read, so that the string drawn belongs to this frame's step.
    coins_.Follow(UserData::GetInstance().GetTotalCoins());
    numberFont_.DrawString(97, 296, coins_.Text());
}

void HUD::DrawLevel() {
    const int level = UserData::GetInstance().GetLevel();
    numberFont_.DrawString(423, 293, std::to_string(level));
    if (GameData::GetInstance().IsLevelMax(level)) {
        textFont_.DrawString(385, 294, "max");
    } else {
        numberFont_.DrawString(385, 294, std::to_string(levelPercentage_) + "%");
    }
}

void HUD::getTapPointsResponse(engine::Object* points) {
    // An amount of 0 or less passes without a popup. No coins are added here; the amount is only
    // handed on to the popup.
    const Coins coins = engine::String(engine::TextOf(points)).Int64Value();
    if (coins > 0) AddTapjoyPopUp(coins);
}

void HUD::AddTapjoyPopUp(Coins coins) {
    QueuePopUp<TapJoyCoinsEarnPopUp>(coins);
}

}  // namespace vodezeri
