#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"
#include "screens/overlays/OverlayScreen.h"
#include "screens/overlays/TallyBar.h"

namespace vodezeri {

// The weekly contest between zel and dorv: each team's coins of the week as a column and a count that grow to their
// share, and the days, hours, minutes and seconds left in the week. After a week has ended, the result page comes
// first: which team won, and for a player who played mostly for the winners, a button that collects the reward. The
// result's arrival has already left the week in the record, so the reward offered is held here until it is paid.
class FTLScreen : public OverlayScreen {
public:
    FTLScreen();

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    // Settles the result page like its button, since the reward could not be collected later; closes the tally.
    void HandleBackButton() override;

    // The eight digits of the time left in the week.
    void SetTimeRemaining();
    // The targets of the columns and counts, from the tally.
    void SetUpdationFactors();
    // One frame of growth.
    void UpdateProgressBar();
    void SetGotData(bool got) { gotTally_ = got; }
    bool HasGotData() const { return gotTally_; }
    void SetTournamentData(bool got) { gotTournamentData_ = got; }
    bool HasGotTournamentData() const { return gotTournamentData_; }
    void ContinueWithFTLScreen() { gotTournamentData_ = true; }
    bool IsShowingResultPage() const { return showingResult_ && gotTournamentData_; }
    bool CanCollect() const { return canCollect_; }
    // The tally page shows its totals, and has stopped growing.
    bool IsCountedUp() const;
    // Of last week, once its result has arrived: kZel or kDorv.
    std::string_view WinningTeam() const { return winningTeam_; }
    const std::array<std::string, 8>& Digits() const { return digits_; }
    using OverlayScreen::Close;

private:
    void DrawOverlay() override;
    void DrawResultPage();
    void DrawTallyPage();
    void GetDailyTallyResponse();
    void GetTournamentResponse();
    // The result page's button: pays the reward if it is due, and turns to the tally.
    void SettleResult();
    // As the button does, without its sound. Once only: the reward is due no longer.
    void Settle();
    // A reset takes the page away without the player's word, so it settles the result first.
    void SettleBeforeReset();
    void CountWinnings(Winnings& winnings) const;
    Coins Unpaid() const;
    PushButton& LiveButton() { return showingResult_ ? resultButton_ : close_; }

    tessaly::Callback<> previousReset_;
    tessaly::Callback<Winnings&> previousCount_;
    tessaly::SheetLease sheet_{"FTL"};
    tessaly::TSYBasicObject background_{"FTL/bg"};
    TallyBar zel_;
    TallyBar dorv_;
    PushButton close_;
    tessaly::TSYBasicObject resultBackground_{"FTL/WeeklyTournament/bg"};
    tessaly::TSYBasicObject banner_;
    PushButton resultButton_;
    tessaly::TSYBasicObject winnerBadge_{"FTL/WeeklyTournament/youWin"};

    tessaly::TSYFontManager waitingFont_;
    tessaly::TSYFontManager coinsFont_;
    tessaly::TSYFontManager digitsFont_;

    std::array<std::string, 8> digits_;
    std::string_view winningTeam_;
    int waitingFrames_ = 0;
    bool gotTally_ = false;
    bool gotTournamentData_ = false;
    bool factorsSet_ = false;
    bool canCollect_ = false;
    bool showingResult_ = false;
};

}  // namespace vodezeri
