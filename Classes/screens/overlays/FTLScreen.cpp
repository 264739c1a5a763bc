#include "screens/overlays/FTLScreen.h"

#include <algorithm>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/String.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/MiscAdapter.h"
#include "screens/ScreenActions.h"

namespace vodezeri {
namespace {

using engine::Point;
using tessaly::TSYNotificationCenter;

constexpr engine::Color kInk{0.0157f, 0.1098f, 0.1608f, 1};
constexpr float kWaitingScale = 0.8f;
// At least this many frames of the waiting text, so that the counts do not flash up.
constexpr int kWaitingFrames = 30;
constexpr float kCoinsY = 142;
constexpr float kDigitsY = 240;
constexpr std::array<float, 8> kDigitX{161, 175, 204, 217, 252, 265, 300, 314};

// The fills' frames lie in these places of the sheet, stored turned.
TallyBar::Look ZelLook() {
    return {kZel, {321, 395}, 54, 104};
}

TallyBar::Look DorvLook() {
    const bool hd = tessaly::EngineUtils::GetInstance().getIsHDDisplay();
    return {kDorv, {321, 351}, 43, hd ? 111.0f : 112.0f};
}

// The tens of a value and its units; a value above 99 keeps all its tens.
void WriteDigits(int value, std::string& tens, std::string& units) {
    if (value <= 9) {
        tens = "0";
        units = engine::Format("%d", value);
    } else {
        tens = engine::Format("%d", value / 10);
        units = engine::Format("%d", value % 10);
    }
}

TSYNotificationCenter& Notifications() {
    return TSYNotificationCenter::sharedNotificationCenter();
}

}  // namespace

FTLScreen::FTLScreen() : zel_(ZelLook()), dorv_(DorvLook()) {}

void FTLScreen::LoadContent() {
    GameUtil& run = GameUtil::GetInstance();
    previousReset_ = std::exchange(run.beforeReset, {this, &FTLScreen::SettleBeforeReset});
    previousCount_ = std::exchange(run.countWinnings, {this, &FTLScreen::CountWinnings});
    close_ =
        CloseButton(ButtonLook{"FTL/closeBtn", "FTL/closeBtnGlow"}.Silent(), background_.GetCenter() + Point{155, 137});
    Notifications().addObserver(this, &FTLScreen::GetDailyTallyResponse, notification::kGotTally);
    Notifications().addObserver(this, &FTLScreen::GetTournamentResponse, notification::kGotPreviousTournament);
    waitingFont_ = tessaly::TSYFontManager("toonish_20");
    waitingFont_.SetGlyphScale(kWaitingScale);
    waitingFont_.SetColor(kInk);
    coinsFont_ = tessaly::TSYFontManager("geometric_18");
    coinsFont_.SetColor(kInk);
    digitsFont_ = tessaly::TSYFontManager("geometric_12");
    UserData::GetInstance().GetDailyTally();

    digits_.fill("0");
    showingResult_ = UserData::GetInstance().GetNewTournamentStarted();
    canCollect_ = false;
}

void FTLScreen::UnloadContent() {
    GameUtil& run = GameUtil::GetInstance();
    if (run.beforeReset.Target() == this) run.beforeReset = std::move(previousReset_);
    if (run.countWinnings.Target() == this) run.countWinnings = std::move(previousCount_);
    Notifications().removeObserver(this, notification::kGotTally);
    Notifications().removeObserver(this, notification::kGotPreviousTournament);
}

void FTLScreen::GetDailyTallyResponse() {
    gotTally_ = true;
}

void FTLScreen::Update(std::int64_t /*time*/) {
    if (std::exchange(gotTally_, false)) {
        if (showingResult_) {
            UserData::GetInstance().GetPrevWeeklyTournament();
        } else {
            gotTournamentData_ = true;
        }
    }
    if (!gotTournamentData_ || showingResult_) return;
    if (!factorsSet_) {
        SetUpdationFactors();
    } else {
        UpdateProgressBar();
    }
}

void FTLScreen::SetUpdationFactors() {
    const UserData& user = UserData::GetInstance();
    zel_.SetTarget(user.GetZelMachineCoins(), user.GetZelMachinePercentage());
    dorv_.SetTarget(user.GetDorvMachineCoins(), user.GetDorvMachinePercentage());
    factorsSet_ = true;
    const bool dorvsLead = zel_.TargetLength() < dorv_.TargetLength();
    PlaySoundEffectSimple(dorvsLead ? "PwF_SFX_ComPET_dorvsLead.wav" : "PwF_SFX_ComPET_zelsLead.wav", false);
}

void FTLScreen::UpdateProgressBar() {
    zel_.Grow();
    dorv_.Grow();
}

// Last week's totals decide the winner, a tie going to dorv. A player who has not yet seen this result is paid when
// their own score for the winners is above 0 and not below their score for the others.
void FTLScreen::GetTournamentResponse() {
    UserData& user = UserData::GetInstance();
    const bool zelWon = user.GetPrevTournamentDorvScore() < user.GetPrevTournamentZelScore();
    winningTeam_ = zelWon ? kZel : kDorv;
    banner_ = tessaly::TSYBasicObject("FTL/WeeklyTournament/" + std::string(winningTeam_) + "Lovers");
    if (user.GetUserTournamentID() != user.GetCurrentWeekTournamentID()) {
        const Coins winners = zelWon ? user.GetZelScore() : user.GetDorvScore();
        const Coins others = zelWon ? user.GetDorvScore() : user.GetZelScore();
        canCollect_ = winners >= others && winners > 0;
        showingResult_ = true;
        user.SetZelScore(0);
        user.SetDorvScore(0);
        user.SetUserTournamentID(user.GetCurrentWeekTournamentID());
    }
    resultButton_ =
        canCollect_
            ? PushButton(ButtonLook{"FTL/WeeklyTournament/collect", "FTL/WeeklyTournament/collectTouch"}.Silent())
            : PushButton(ButtonLook{"FTL/WeeklyTournament/ok", "FTL/WeeklyTournament/okTouch"}.Silent());
    gotTournamentData_ = true;
}

void FTLScreen::SettleResult() {
    PlayClick();
    Settle();
}

// The week is left on the server before the reward is sent, so that a process that ends in between keeps the reward
// on the device, behind the save on its way, and no later start offers it again.
void FTLScreen::Settle() {
    UserData& user = UserData::GetInstance();
    const Coins reward = Unpaid();
    canCollect_ = false;
    showingResult_ = false;
    user.ResetWeeklyUserResults();
    user.SetNewTournamentStarted(false);
    if (reward > 0) {
        user.AddCoins(reward);
        tessaly::QuorvelAnalyticsManager::TrackEconomySourceTournamentWinnings(reward);
    }
}

// Before the result has arrived nothing has changed in the record, and the server still offers it.
void FTLScreen::SettleBeforeReset() {
    if (IsShowingResultPage()) Settle();
    previousReset_();
}

void FTLScreen::CountWinnings(Winnings& winnings) const {
    winnings.coins += Unpaid();
    previousCount_(winnings);
}

Coins FTLScreen::Unpaid() const {
    return canCollect_ ? GameData::GetInstance().GetTournamentReward() : 0;
}

bool FTLScreen::IsCountedUp() const {
    return factorsSet_ && waitingFrames_ >= kWaitingFrames && zel_.HasArrived() && dorv_.HasArrived();
}

void FTLScreen::SetTimeRemaining() {
    // Once the week is over, it reads 0 until the next week's tally arrives.
    const std::int64_t seconds = std::max<std::int64_t>(0, UserData::GetInstance().GetSecondsLeftInTournament());
    const DurationParts left = GameUtil::MillisecondsToTime(seconds);
    WriteDigits(left.days, digits_[0], digits_[1]);
    WriteDigits(left.hours, digits_[2], digits_[3]);
    WriteDigits(left.minutes, digits_[4], digits_[5]);
    WriteDigits(left.seconds, digits_[6], digits_[7]);
}

void FTLScreen::DrawOverlay() {
    if (IsShowingResultPage()) {
        DrawResultPage();
    } else {
        DrawTallyPage();
    }
}

void FTLScreen::DrawResultPage() {
    resultBackground_.Draw();
    banner_.Draw();
    resultButton_.Draw();
    if (canCollect_) winnerBadge_.Draw();
}

void FTLScreen::DrawTallyPage() {
    background_.Draw();
    zel_.Draw();
    dorv_.Draw();
    close_.Draw();
    if (waitingFrames_ < kWaitingFrames || !factorsSet_) {
        waitingFont_.DrawString(240, kCoinsY, "RETRIEVING FISHES AND BONES!!!");
        ++waitingFrames_;
    } else {
        coinsFont_.DrawString(170, kCoinsY, GameUtil::AddCommasInNumber(zel_.ShownCoins()));
        coinsFont_.DrawString(310, kCoinsY, GameUtil::AddCommasInNumber(dorv_.ShownCoins()));
    }
    SetTimeRemaining();
    for (std::size_t i = 0; i < digits_.size(); ++i) digitsFont_.DrawString(kDigitX[i], kDigitsY, digits_[i]);
}

void FTLScreen::HandleTouchAtX(int x, int y) {
    LiveButton().Press(x, y);
}

void FTLScreen::HandleTouchMoveAtX(int x, int y) {
    LiveButton().Move(x, y);
}

void FTLScreen::HandleTouchEndAtX(int x, int y) {
    if (showingResult_) {
        if (resultButton_.Release(x, y)) SettleResult();
    } else if (Clicked(close_, x, y)) {
        tessaly::MiscAdapter::GetInstance().HideLoader();
        Close();
    }
}

void FTLScreen::HandleBackButton() {
    if (IsShowingResultPage()) return SettleResult();
    tessaly::MiscAdapter::GetInstance().HideLoader();
    Close();
}

}  // namespace vodezeri
