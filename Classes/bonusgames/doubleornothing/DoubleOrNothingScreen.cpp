/*
 * Runs a guessing game for a pot that starts at the stake. A guess button goes through Guess to
 * RevealCard, which draws the card and turns it; the card's notification then brings
 * EvaluateResult, which changes the pot and frees the cash-out button. drawPending_ covers the
 * time between, during which Unpaid already counts the drawn card. Cashing out, closing, a reset
 * and unloading all go through Settle, whose settled_ flag lets the pot be credited or forfeited
 * just once. While loaded, the screen also sits in front of the machine's reset and winnings hooks
 * and passes both calls on.
 */
#include "bonusgames/doubleornothing/DoubleOrNothingScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"

namespace vodezeri {
namespace {

using Analytics = tessaly::QuorvelAnalyticsManager;

constexpr char kSheet[] = "doubleOrNothing";
constexpr char kFont[] = "Aachen BT";
constexpr float kFontSize = 13;
constexpr engine::Size kPotBox{100, 100};
constexpr engine::Point kPotOffset{-110, -77};
constexpr engine::Size kLoseBox{200, 20};
constexpr engine::Point kLoseOffset{0, 45};
constexpr char kLoseMessage[] = "OH YOU ALMOST HAD IT!";
constexpr int kLightPattern = 1;
constexpr float kLightSpeed = 0.2f;
constexpr int kRollFrames = 60;

// An undecided result gives 0 just as a loss does, so PotAfter must be handed a judged one.
int Factor(DoNResult result) {
    switch (result) {
        case DoNResult::ColourRight: return 2;
        case DoNResult::SuitRight: return 4;
        default: return 0;
    }
}

bool IsBlack(CardType suit) {
    return suit == CardType::Clubs || suit == CardType::Spades;
}

const std::string& MachineId() {
    return GameUtil::GetInstance().GetMachineID();
}

// The key holds an int.
int ForTheStore(Coins coins) {
    return static_cast<int>(std::clamp<Coins>(coins, 0, std::numeric_limits<int>::max()));
}

}  // namespace

DoNResult JudgeGuess(DoNGuess guess, CardType suit) {
    switch (guess) {
        case DoNGuess::ZelPicture: return IsBlack(suit) ? DoNResult::ColourRight : DoNResult::Lost;
        case DoNGuess::DorvPicture: return IsBlack(suit) ? DoNResult::Lost : DoNResult::ColourRight;
        default:
            // Suit guesses follow the order of CardType, so taking off Clubs leaves the suit's own
            // number: Hearts is 4 - 2 = 2. Reordering either enum alone would misjudge guesses.
            return static_cast<int>(guess) - static_cast<int>(DoNGuess::Clubs) == static_cast<int>(suit)
                       ? DoNResult::SuitRight
                       : DoNResult::Lost;
    }
}

Coins PotAfter(DoNResult result, Coins pot, Coins balance) {
    const int factor = Factor(result);
    if (factor == 0) return 0;
    // What the balance can still take. A negative balance counts as 0, since subtracting it would
    // overflow.
    const Coins ceiling = std::numeric_limits<Coins>::max() - std::max<Coins>(balance, 0);
    // Dividing the ceiling avoids the overflow that multiplying the pot could cause. With a
    // ceiling of 1000 and a factor of 4, a pot of 250 becomes 1000, and one of 300 is above 1000 /
    // 4 and is set to 1000 as well. A pot already over the ceiling keeps its size.
    if (pot > ceiling / factor) return std::max(pot, ceiling);
    return pot * factor;
}

DoubleOrNothingScreen::DoubleOrNothingScreen(Coins stake)
    : stake_(stake),
      pot_(stake),
      lastPot_(stake),
      shownPot_(stake),
      potLabel_(kFont, kFontSize, engine::HorizontalAlignment::Left),
      loseLabel_(kFont, kFontSize) {
    GameUtil::GetInstance().doubleOrNothingOpen = true;
    background_ = tessaly::TSYBasicObject("doubleOrNothing/DoubleOrNothingBG", tessaly::kLayoutCentre);
    loseBackground_ = tessaly::TSYBasicObject("doubleOrNothing/DoubleOrNothingLoseBG", tessaly::kLayoutCentre);
    title_ = tessaly::TSYBasicObject("doubleOrNothing/DoubleOrNothingTitle", tessaly::kLayoutCentre);
    LoadButtons();
    card_ = engine::MakeRef<DoNCardObject>();
    lights_ = engine::MakeRef<IlluminationLights>();
    lights_->SetPattern(static_cast<lightPatterns>(kLightPattern));
    lights_->SetSpeed(kLightSpeed);
    confetti_ = engine::MakeRef<ConfettiGenerator>();
    Analytics::TrackDoNTriggered(stake_, MachineId());
}

// In the holder's order, which is also the order in which they take a touch.
void DoubleOrNothingScreen::LoadButtons() {
    using Self = DoubleOrNothingScreen;
    cashOut_->initButton("doubleOrNothing/cashOut", "doubleOrNothing/cashOutTouch", kSheet, "", this,
                         &Self::cashOutButtonAction);
    zelCard_->initButton("doubleOrNothing/zelCard", "doubleOrNothing/zelCardTouch", kSheet, "", this,
                         &Self::zelCardButtonAction);
    dorvCard_->initButton("doubleOrNothing/dorvCard", "doubleOrNothing/dorvCardTouch", kSheet, "", this,
                          &Self::dorvCardButtonAction);
    close_->initButton("doubleOrNothing/close", "doubleOrNothing/closeButtonTouch", kSheet, "", this,
                       &Self::CloseButtonAction);
    clubs_->initButton("doubleOrNothing/clubsButton", "doubleOrNothing/clubsButtonTouch", kSheet, "", this,
                       &Self::clubsButtonAction);
    diamonds_->initButton("doubleOrNothing/diamondButton", "doubleOrNothing/diamondButtonTouch", kSheet, "", this,
                          &Self::diamondButtonAction);
    hearts_->initButton("doubleOrNothing/heartButton", "doubleOrNothing/heartButtonTouch", kSheet, "", this,
                        &Self::heartsButtonAction);
    spades_->initButton("doubleOrNothing/SpadeButton", "doubleOrNothing/SpadeButtonTouch", kSheet, "", this,
                        &Self::spadeButtonAction);
    buttons_.addButtonsToHolder({cashOut_, zelCard_, dorvCard_, close_, clubs_, diamonds_, hearts_, spades_});
}

void DoubleOrNothingScreen::LoadContent() {
    TSYGameScreen::LoadContent();
    GameUtil& run = GameUtil::GetInstance();
    // Each exchange puts this screen's method in the hook and keeps the former callback, which the
    // method calls after its own work.
    machineReset_ = std::exchange(run.beforeReset, {this, &DoubleOrNothingScreen::SettleBeforeReset});
    machineCount_ = std::exchange(run.countWinnings, {this, &DoubleOrNothingScreen::CountWinnings});
    for (const auto& button : {cashOut_, zelCard_, dorvCard_, close_, clubs_, diamonds_, hearts_, spades_}) {
        button->Sprite().SetCenter(tessaly::kLayoutCentre);
    }
    // Cash out looks pressed and stays inert until the first card has been judged.
    cashOut_->setButtonFrame("doubleOrNothing/cashOutTouch");
    cashOut_->setButtonState(ButtonState::Inert);

    potLabel_.SetDimensions(kPotBox);
    potLabel_.SetCenter(background_.GetCenter() + kPotOffset);
    potLabel_.setText(GameUtil::AddCommasInNumber(pot_));
    loseLabel_.SetDimensions(kLoseBox);
    loseLabel_.SetCenter(loseBackground_.GetCenter() + kLoseOffset);
    loseLabel_.setText(kLoseMessage);
}

// A screen that leaves by itself tells the machine underneath. When the game removes every screen, the machine has
// already closed, and only the pot is left to pay.
void DoubleOrNothingScreen::UnloadContent() {
    GameUtil& run = GameUtil::GetInstance();
    if (IsExiting()) {
        run.flow.reloadCoins = true;
        run.flow.doubleOrNothingSettled = true;
        run.flow.bigWinPending = false;
    }
    // Pays only what is still open: after a cash-out or a close the game is settled and this does
    // nothing.
    Settle(true);
    // Restored only while this screen still holds the hook, so a callback that another object set
    // later is not overwritten.
    if (run.beforeReset.Target() == this) run.beforeReset = std::move(machineReset_);
    if (run.countWinnings.Target() == this) run.countWinnings = std::move(machineCount_);
    tessaly::TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, notification::kCardRevealed);
    sheet_ = {};
    run.doubleOrNothingOpen = false;
}

void DoubleOrNothingScreen::SettleBeforeReset() {
    Settle(true);
    machineReset_();
}

void DoubleOrNothingScreen::CountWinnings(Winnings& winnings) const {
    winnings.coins += Unpaid();
    machineCount_(winnings);
}

// A card that is still turning has been drawn, and counts.
Coins DoubleOrNothingScreen::Unpaid() const {
    if (settled_) return 0;
    if (!drawPending_) return pot_;
    // With a pot of 100 and the guessed suit on the turning card this gives 400, though pot_ is
    // still 100.
    return PotAfter(JudgeGuess(guess_, card_->GetCardType()), pot_, UserData::GetInstance().GetTotalCoins());
}

void DoubleOrNothingScreen::Settle(bool paid) {
    // Read before settled_ is set, because Unpaid returns 0 from then on.
    const Coins pot = Unpaid();
    if (std::exchange(settled_, true)) return;
    // A card still turning is judged now, so that pot_ and result_ agree with the sum paid.
    if (drawPending_) EvaluateResult();
    // With paid false the pot is dropped, yet the game counts as settled, so the Settle(true) in
    // UnloadContent cannot credit it later.
    if (paid && pot > 0) UserData::GetInstance().AddCoins(pot);
}

void DoubleOrNothingScreen::Guess(DoNGuess guess) {
    guess_ = guess;
    RevealCard();
}

// Clearing result_ ends the confetti of the last win. The card is fixed here, before it starts to
// turn, which is what lets Unpaid judge it early; its suit alone decides the result, and the value
// is only shown.
void DoubleOrNothingScreen::RevealCard() {
    ++draws_;
    result_ = DoNResult::None;
    drawPending_ = true;
    const int suit = engine::random::Next48() % kCardTypeCount;
    const int value = engine::random::Next48() % kCardValueCount;
    card_->SetCard(static_cast<CardType>(suit), static_cast<CardValue>(value));
    card_->RevealCard();
    tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &DoubleOrNothingScreen::EvaluateResult,
                                                                           notification::kCardRevealed);
}

// Runs when the card has turned, or early from Settle. A lost pot is kept in lastPot_, so a loss
// at 200 leaves pot_ at 0 but stores 200 as the last balance. The observer is removed after each
// card, since RevealCard adds it again for the next.
void DoubleOrNothingScreen::EvaluateResult() {
    guessMade_ = true;
    drawPending_ = false;
    tessaly::TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, notification::kCardRevealed);
    result_ = JudgeGuess(guess_, card_->GetCardType());
    if (result_ == DoNResult::Lost) {
        lastPot_ = pot_;
        pot_ = 0;
        lossCountdown_ = kLossFrames;
    } else {
        pot_ = lastPot_ = PotAfter(result_, pot_, UserData::GetInstance().GetTotalCoins());
    }
    cashOut_->setButtonFrame("doubleOrNothing/cashOut");
    cashOut_->setButtonState(ButtonState::Normal);
    store::kDoNLastCoinBalance.Set(ForTheStore(lastPot_));
}

void DoubleOrNothingScreen::cashOutButtonAction() {
    if (!guessMade_ || settled_) return;
    Settle(true);
    // The multiple is a whole number: a stake of 50 and a pot of 400 give 8. A stake of 0 reports
    // 0 instead of dividing by it.
    Analytics::TrackEconomySourceDoNFree(pot_, MachineId(), stake_ > 0 ? pot_ / stake_ : 0);
    Analytics::TrackDoNCompleted(stake_, pot_);
    ExitScreen();
}

void DoubleOrNothingScreen::CloseButtonAction() {
    if (settled_) return;
    Settle(false);
    // Only a lost game is reported here; leaving before a guess or with a winning pot sends
    // neither event.
    if (result_ == DoNResult::Lost) {
        Analytics::TrackEconomySinkDoNLost(stake_, MachineId(), draws_);
        Analytics::TrackDoNCompleted(stake_, pot_);
    }
    engine::Log("Close buttton clicked!");
    ExitScreen();
}

void DoubleOrNothingScreen::Update(std::int64_t /*time*/) {
    // The decrement reaches 0 once, on the 60th update after a loss; from then on IsLossShown is
    // true and only the close button is left enabled.
    if (lossCountdown_ > 0 && --lossCountdown_ == 0) buttons_.disableAllButtonsExcept({close_});
    RollPot();
}

// Counts up to a grown pot in a second; a lost pot shows 0 at once.
void DoubleOrNothingScreen::RollPot() {
    if (pot_ < shownPot_) {
        potLabel_.setText("0");
        return;
    }
    if (pot_ > shownPot_ && !rolling_) {
        rolling_ = true;
        // The step is fixed when a roll starts and rounded up when added, so a small gain still
        // moves. From 100 to 200 it is about 1.67, added as 2, and the roll ends after 50 updates;
        // a step past the pot is cut back to it.
        rollStep_ = static_cast<float>(pot_ - shownPot_) / kRollFrames;
    }
    if (rolling_) {
        shownPot_ += static_cast<Coins>(std::ceil(rollStep_));
        if (shownPot_ >= pot_) {
            shownPot_ = pot_;
            rolling_ = false;
        }
    }
    potLabel_.setText(GameUtil::AddCommasInNumber(shownPot_));
}

void DoubleOrNothingScreen::Draw() {
    tessaly::GLUtils::DrawDimmingLayer();
    lights_->Draw();
    // After a loss the table stays until the countdown ends, so the losing card is seen before the
    // panel replaces it.
    if (IsLossShown()) {
        loseBackground_.Draw();
        buttons_.draw();
        loseLabel_.Draw();
    } else {
        background_.Draw();
        card_->DrawCard();
        potLabel_.Draw();
        buttons_.draw();
    }
    title_.Draw();
    if (result_ == DoNResult::ColourRight) confetti_->Generate(ConfettiMode::ConfettiOnly);
    if (result_ == DoNResult::SuitRight) confetti_->Generate(ConfettiMode::Both);
}

void DoubleOrNothingScreen::HandleTouchAtX(int x, int y) {
    // Holds back new touches only; moves and ends still reach the buttons, so a press begun
    // earlier can be finished.
    if (drawPending_ || card_->IsCardRevealing() || lossCountdown_ > 0) return;
    buttons_.handleTouchAt(x, y);
}

void DoubleOrNothingScreen::HandleTouchMoveAtX(int x, int y) {
    buttons_.handleTouchMoveAt(x, y);
}

void DoubleOrNothingScreen::HandleTouchEndAtX(int x, int y) {
    buttons_.handleTouchEndAt(x, y);
}

}  // namespace vodezeri
