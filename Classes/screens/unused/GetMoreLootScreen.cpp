/*
 * Runs an overlay whose chest follows two flags: ready_, which Update takes from HourlyBonus, and
 * collected_, which Collect sets. Together they pick the chest's picture, while ready_ alone
 * decides between the collect button and the countdown. LoadContent builds what drawing and
 * touches use, so it must run before them. The other buttons open further screens or close this
 * one.
 */
#include "screens/unused/GetMoreLootScreen.h"

#include <array>
#include <cstdio>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "bonusgames/scratch/MiniGame_ScratchGame.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/PopUp.h"
#include "screens/ScreenActions.h"
#include "screens/overlays/EarnFreeCoinsScreen.h"

namespace vodezeri {
namespace {

constexpr engine::Point kChest{150, 175};
constexpr engine::Point kCountdown{150, 95};
// Its frame is painted above its middle.
constexpr engine::Point kCollect{150, 84};
constexpr engine::Point kScratch{330, 185};
constexpr engine::Point kFreeCoins{330, 115};
constexpr engine::Point kClose{430, 285};
constexpr float kUnreadyShade = 0.55f;

void OpenScratchCardGame(bool free) {
    tessaly::TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<MiniGame_ScratchGame>(free));
}

void OpenEarnFreeCoins() {
    tessaly::TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<EarnFreeCoinsScreen>());
}

}  // namespace

GetMoreLootScreen::GetMoreLootScreen(bool answersPopUps) : answersPopUps_(answersPopUps) {
    GameUtil::GetInstance().IncrimentEarnCoinsSessionCount();
}

bool GetMoreLootScreen::IsHourlyBonusReady() {
    return HourlyBonus::IsTimeKnown() && HourlyBonus::IsDue();
}

void GetMoreLootScreen::LoadContent() {
    for (const char* sheet : {"getMoreLoot", "leaderboard", "popups"}) UseSheet(sheet);
    background_ = tessaly::TSYBasicObject("getMoreLoot/bg", tessaly::kLayoutCentre);
    collect_ = PushButton({"leaderboard/hourlyBonusCollect", "leaderboard/hourlyBonusCollectGlow"}, kCollect);
    scratch_ = PushButton({"getMoreLoot/scratchWinEnable"}, kScratch);
    freeCoins_ = PushButton({"getMoreLoot/earnFreeCoinsEnable"}, kFreeCoins);
    close_ = PushButton({"getMoreLoot/closeBtn"}, kClose);
    close_.WidenTouchArea(20);
    // Draw and Collect use bonus_ without a check, so it has to be filled here, once the sheets
    // are in use.
    bonus_.emplace();
    // Must come before ShowChest, which reads it. The other way round, a due chest would show the
    // waiting picture, and Update, seeing no change, would not correct it.
    ready_ = IsHourlyBonusReady();
    ShowChest();
    if (answersPopUps_) {
        auto& queue = tessaly::PopUpManager::GetInstance();
        previousDelegator_ = queue.getDelegator();
        queue.setDelegator(this);
    }
}

void GetMoreLootScreen::UnloadContent() {
    auto& queue = tessaly::PopUpManager::GetInstance();
    // If another delegator has been set in the meantime it stays, as the queue is no longer this
    // screen's to hand back.
    if (answersPopUps_ && queue.getDelegator().get() == this) queue.setDelegator(previousDelegator_.get());
}

void GetMoreLootScreen::ShowChest() {
    // collected_ is asked first, so a chest just emptied shows stage 3 whatever ready_ says.
    const char* stage = collected_ ? "leaderboard/boxstage3"
                        : ready_   ? "leaderboard/boxstage2"
                                   : "leaderboard/boxstage1";
    chest_ = tessaly::TSYBasicObject(stage, kChest);
}

void GetMoreLootScreen::Update(std::int64_t /*time*/) {
    const bool ready = IsHourlyBonusReady();
    // Only a change does any work, so after Collect the opened chest stays for as long as the
    // bonus is not ready. Once it is ready again, collected_ is cleared and stage 2 returns.
    if (ready == ready_) return;
    ready_ = ready;
    collected_ = false;
    ShowChest();
}

void GetMoreLootScreen::Draw() {
    tessaly::GLUtils::DrawDimmingLayer();
    background_.Draw();
    chest_.Draw();
    if (ready_) {
        collect_.Draw();
    } else {
        DrawCountdown();
    }
    // The shade is for the eye only: the button still takes touches, and OpenScratchCard then
    // passes false for a free game.
    const float shade = GameUtil::GetInstance().IsDailyPlunderActive() ? 1 : kUnreadyShade;
    scratch_.Sprite().SetColorWith(shade, shade, shade);
    scratch_.Draw();
    freeCoins_.Draw();
    close_.Draw();
    bonus_->DrawCoins();
}

void GetMoreLootScreen::DrawCountdown() {
    if (!HourlyBonus::IsTimeKnown()) return textFont_.DrawCentredOn(kCountdown, "Syncing...");
    const auto seconds = static_cast<int>(HourlyBonus::SecondsLeft());
    std::array<char, 16> text{};
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01:02:05.
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    numberFont_.DrawCentredOn(kCountdown, text.data());
}

void GetMoreLootScreen::HandleTouchAtX(int x, int y) {
    if (ready_ && collect_.Press(x, y)) return;
    if (!scratch_.Press(x, y) && !freeCoins_.Press(x, y)) close_.Press(x, y);
}

void GetMoreLootScreen::HandleTouchMoveAtX(int x, int y) {
    for (PushButton* button : {&collect_, &scratch_, &freeCoins_, &close_}) button->Move(x, y);
}

void GetMoreLootScreen::HandleTouchEndAtX(int x, int y) {
    // Release is called before ready_ is read, so the button hears of the finger lifting even if
    // the bonus stopped being ready during the touch.
    if (collect_.Release(x, y) && ready_) return Collect();
    if (scratch_.Release(x, y)) return OpenScratchCard();
    if (freeCoins_.Release(x, y)) return OpenFreeCoins();
    if (close_.Release(x, y)) Close();
}

void GetMoreLootScreen::Collect() {
    // Set here and not left to Update, so that the button goes at once and a second tap before the
    // next update collects nothing.
    ready_ = false;
    collected_ = true;
    ShowChest();
    bonus_->Collect(kChest);
}

void GetMoreLootScreen::OpenScratchCard() {
    GameUtil::LogGUIEvents("scratchtapped");
    OpenScratchCardGame(GameUtil::GetInstance().IsDailyPlunderActive());
}

void GetMoreLootScreen::OpenFreeCoins() {
    if (GameUtil::GetInstance().ShouldShowEarnCoinsScreen()) OpenEarnFreeCoins();
    Close();
}

void GetMoreLootScreen::Close() {
    ExitScreen();
}

void GetMoreLootScreen::HandleBackButton() {
    // A popup has first claim on the back button; the screen closes only when removePopUp answers
    // false.
    if (!tessaly::PopUpManager::GetInstance().removePopUp()) Close();
}

void GetMoreLootScreen::PopUpCallback(int popUpId, int code) {
    const auto id = static_cast<PopUpId>(popUpId);
    const auto answer = static_cast<Answer>(code);
    if (answer == Answer::None) return;
    if (id == PopUpId::AchievementUnlocked && code == 1) AnswerCommonPopUp(id, answer);
    // Retry has already taken the popup away; what stands at the front now is the next one.
    if (id == PopUpId::ConnectionLost) tessaly::MiscAdapter::GetInstance().HideLoader();
}

}  // namespace vodezeri
