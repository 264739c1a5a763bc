/*
 * Plays a win through counters that LoadContent sets and Update runs down: the amount slides in,
 * the title drops and then fades in, and the rain stops renewing itself. SetScore and SetWinType
 * come first, because LoadContent picks the layout from them. The registered drawings read the
 * members that Update moves. In a big win touches go to the buttons, and one beside them is
 * counted and may dismiss the popup through Report.
 */
#include "popups/WinAnimationPopUp.h"

#include <algorithm>

#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Log.h"
#include "popups/WinJingle.h"
#include "screens/hud/HUD.h"

namespace vodezeri {
namespace {

constexpr int kRainFrames = 40;
// Counted only for a big win while free spins run. The close comes on the 181st such update, when
// the counter falls below 0.
constexpr int kDismissFrames = 180;
constexpr float kSlideDistance = 480;
constexpr float kSlideStep = 25;
constexpr float kAmountLowering = 57.6f;
constexpr float kTitleY = 179.2f;
constexpr float kDropHeight = 160;
constexpr float kDropStep = 10;
constexpr float kButtonY = 60;
// A longer amount would not fit the screen at full size.
constexpr Coins kMostAtFullSize = 9'999'999;
// The big wins are counted round in fives; the second and the fifth of each round ask for a like.
constexpr int kBigWinRound = 5;
constexpr int kFirstBigWinThatAsks = 2;

constexpr FontStyle kScoreFont{"geometric_100", 2};
constexpr FontStyle kTightScoreFont{"geometric_100", -5};
constexpr FontStyle kTitleFont{"toonish_28", 0};

bool FreeSpinsAreRunning() {
    return GameUtil::GetInstance().flow.freeSpinsRunning;
}

const char* BigWinSound() {
    const std::string& machine = GameUtil::GetInstance().GetMachineID();
    return machine == "dorv_slots_1" || machine == "zel_slots_1" ? "bigWin_Hollywood.mp3" : TeamWinJingle();
}

void Report(Answer answer) {
    if (auto* delegator = tessaly::PopUpManager::GetInstance().getDelegator().get()) {
        delegator->PopUpCallback(static_cast<int>(PopUpId::WinAnimation), static_cast<int>(answer));
    }
}

void Post(const char* name) {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().postNotification(name);
}

}  // namespace

WinAnimationPopUp::WinAnimationPopUp() : PopUp(PopUpId::WinAnimation, Backdrop::Clear) {
    SetSlotNumber(0);
}

void WinAnimationPopUp::SetScore(Coins score) {
    score_ = score;
    scoreText_ = score > 0 ? GameUtil::AddCommasInNumber(score) : "";
}

void WinAnimationPopUp::SetWinType(winType type) {
    type_ = type;
    // Only y is set here and LoadContent sets only x, so neither undoes the other. The amount of a
    // big win is drawn at 128 - 57.6 = 70.4.
    if (type >= winType::BigWin) amountOffset_.y = -kAmountLowering;
}

void WinAnimationPopUp::SetSlotNumber(int /*slot*/) {
    title_.PlayAnimationWithName("common/winAnim/bigWinText", 0.1f);
}

void WinAnimationPopUp::LoadContent() {
    rainFrames_ = kRainFrames;
    dismissFrames_ = kDismissFrames;
    rain_ = Rain(RainStyle{});
    amountOffset_.x = -kSlideDistance;
    coin_.PlayAnimationWithName("common/winAnim/coinAnim", 0.5f);
    title_.SetScalingFactor(5);
    title_.SetAlpha(0);
    titleDrop_ = kDropHeight;
    LoadButtons();

    if (type_ == winType::BigWin) AddBigWin();
    if (type_ == winType::FreeSpinsOver) AddFreeSpinsOver();
    AddDrawing([this] {
        for (WinAnimationCoin& coin : flyingCoins_) coin.Draw();
    });
    AddDrawing([] { HUD::GetInstance().Draw(); });
    // HandleEndAt looks at the buttons only while this is set, because UnloadContent drops them.
    loaded_ = true;
}

void WinAnimationPopUp::LoadButtons() {
    const std::string sheet = "BigWinDonButtons";
    collectButton_->initButton("bigWinDonButtons/collect", "bigWinDonButtons/collectTouch", sheet, "", this,
                               &WinAnimationPopUp::collectButtonAction);
    doubleButton_->initButton("bigWinDonButtons/double", "bigWinDonButtons/doubleTouch", sheet, "", this,
                              &WinAnimationPopUp::doubleButtonAction);
    buttons_.addButtonsToHolder({collectButton_, doubleButton_});
    // While free spins run, collect takes the middle and double is disabled below.
    collectButton_->Sprite().SetCenter(FreeSpinsAreRunning() ? 240 : 160, kButtonY);
    doubleButton_->Sprite().SetCenter(320, kButtonY);
    if (FreeSpinsAreRunning()) doubleButton_->setButtonState(ButtonState::Disabled);
}

void WinAnimationPopUp::AddBigWin() {
    sound_ = engine::AudioEngine::GetInstance().PlayEffect(BigWinSound());
    AddSprite("bigWinDonButtons/bigWinPlate");
    // 9,999,999 still gets the full size; 10,000,000 takes the tight style with glyphs at 70
    // percent.
    const bool tight = score_ > kMostAtFullSize;
    auto& font = UseFont(tight ? kTightScoreFont : kScoreFont);
    if (tight) font.SetGlyphScale(0.7f);
    // The lambda holds the font by reference, so the font must outlive this drawing. Coin and
    // amount share amountOffset_ and so slide in together.
    AddDrawing([this, &font] {
        coin_.SetCenter(amountOffset_ + Offset{240, 112});
        coin_.Draw();
        font.DrawString(amountOffset_.x + 240, amountOffset_.y + 128, scoreText_);
        DrawRain();
        title_.Draw();
        buttons_.draw();
    });
}

void WinAnimationPopUp::AddFreeSpinsOver() {
    // SetScore formats only a score above zero, so the text tells a win from a miss.
    const bool won = !scoreText_.empty();
    AddSprite("bigWinDonButtons/freeSpinsPlate");
    AddText(won ? "Free Spins are over" : "BETTER LUCK NEXT TIME!", {240, 224}, kTitleFont);
    if (won) AddText("YOU WON", {240, 185.6f}, kTitleFont);
    AddSprite(coin_).SetCenter(kScreenCentre);
    if (won) {
        AddText(scoreText_, {240, 32}, kScoreFont);
        AddDrawing([this] { DrawRain(); });
    } else {
        AddText("NO COINS EARNED", {240, 96}, kTitleFont);
    }
}

// In two layers, so that coins and confetti mingle.
void WinAnimationPopUp::DrawRain() {
    constexpr std::size_t kBackCoins = 10;
    constexpr std::size_t kBackConfetti = 12;
    // first() requires that many pieces, so the rain must hold at least 10 coins and 12 confetti.
    Rain::Draw(rain_.Coins().first(kBackCoins));
    Rain::Draw(rain_.Confetti().first(kBackConfetti));
    Rain::Draw(rain_.Coins().subspan(kBackCoins));
    Rain::Draw(rain_.Confetti().subspan(kBackConfetti));
}

void WinAnimationPopUp::UnloadContent() {
    PopUp::UnloadContent();
    loaded_ = false;
    buttons_ = {};
    collectButton_ = doubleButton_ = nullptr;
    if (sound_ != engine::AudioEngine::kNoEffect) engine::AudioEngine::GetInstance().StopEffect(sound_);
    rain_ = {};
    flyingCoins_.clear();
}

void WinAnimationPopUp::Update() {
    const bool raining = rain_.Step(rainFrames_ > 0 ? Rain::Renew::Yes : Rain::Renew::No);
    // The counter runs down here once the amount has arrived and Step returns false, and also in
    // DropTitle once the title has landed. When both apply, it loses two per update.
    if (!SlideAmount() && !raining) RunDownRain();
    DropTitle();
    // Free spins go on by themselves, so their big wins do not wait for the player.
    if (type_ == winType::BigWin && FreeSpinsAreRunning() && --dismissFrames_ < 0) {
        Report(Answer::WinTimedOut);
        Close();
    }
}

// Whether it is still on its way.
bool WinAnimationPopUp::SlideAmount() {
    // From -480 in steps of 25, the 20th call reaches 20 and still counts as sliding; the 21st
    // sets exactly 0 and returns false.
    const bool sliding = amountOffset_.x < 0;
    amountOffset_.x = sliding ? amountOffset_.x + kSlideStep : 0;
    return sliding;
}

void WinAnimationPopUp::DropTitle() {
    // The drop takes 160 / 10 = 16 updates. After that the scale needs about 40 updates to go from
    // 5 to 1, and alpha about 50 to go from 0 to 1.
    if (titleDrop_ > 0) {
        titleDrop_ -= kDropStep;
    } else {
        RunDownRain();
        title_.SetScalingFactor(std::max(1.0f, title_.GetScale() - 0.1f));
        title_.SetAlpha(std::min(1.0f, title_.GetAlpha() + 0.02f));
    }
    title_.SetCenter(240, titleDrop_ + kTitleY);
}

void WinAnimationPopUp::HandleTouchAt(int x, int y) {
    if (type_ == winType::BigWin) buttons_.handleTouchAt(x, y);
}

void WinAnimationPopUp::HandleMoveAt(int x, int y) {
    if (type_ == winType::BigWin) buttons_.handleTouchMoveAt(x, y);
}

int WinAnimationPopUp::HandleEndAt(int x, int y) {
    if (!loaded_) return kNoButton;
    const bool onButton = collectButton_->getButtonState() == ButtonState::Pressed ||
                          doubleButton_->getButtonState() == ButtonState::Pressed;
    // A press on a button skips ShowLikeScreen and so is not counted. For other types than a big
    // win ShowLikeScreen returns false, and the touch dismisses the popup. When it returns true,
    // the touch end still goes to the buttons.
    if (!onButton && !ShowLikeScreen()) {
        GameUtil::GetInstance().SetWinPopUpTouch(x, y);
        Report(Answer::WinDismissed);
    } else if (type_ == winType::BigWin) {
        buttons_.handleTouchEndAt(x, y);
    }
    return kNoButton;
}

bool WinAnimationPopUp::ShowLikeScreen() {
    if (type_ != winType::BigWin) return false;
    auto& game = GameUtil::GetInstance();
    const int count = game.GetBigWinCount() + 1;
    // The stored count stays within 0 to 4. From 1 the count becomes 2 and the popup stays; from 4
    // it becomes 5, the popup stays and 0 is stored.
    game.SetBigWinCount(count == kBigWinRound ? 0 : count);
    if (count != kFirstBigWinThatAsks && count != kBigWinRound) return false;
    Report(Answer::WinStays);
    return true;
}

// Does not call Close itself, unlike doubleButtonAction.
void WinAnimationPopUp::collectButtonAction() {
    Post(notification::kSkipDoubleOrNothing);
}

void WinAnimationPopUp::doubleButtonAction() {
    // While this flag is set, a press neither posts again nor closes the popup.
    if (GameUtil::GetInstance().doubleOrNothingOpen) return;
    engine::Log("Doubled");
    Post(notification::kStartDoubleOrNothing);
    Close();
}

}  // namespace vodezeri
