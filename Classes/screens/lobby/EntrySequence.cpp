/*
 * Greets the player in steps: Start offers the entry bonus and marks what is due, and Update then
 * shows at most one item per call. Two gates hold Update back: entryBonusDone_, which
 * FinishEntryBonus sets, and canShowNext_, which drops before an item and rises in
 * SetCanShowScreens. Overlays reach that method through a notification, while for the popups the
 * call has to come from outside this class.
 */
#include "screens/lobby/EntrySequence.h"

#include <utility>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/prompts/FBLoginPopUp.h"
#include "popups/prompts/SunsetPopUp.h"
#include "popups/rewards/LoginBonusPopUp.h"
#include "popups/rewards/WelcomeBonusPopUp.h"
#include "screens/ScreenActions.h"
#include "screens/overlays/FTLScreen.h"
#include "screens/overlays/RateScreen.h"

namespace vodezeri {

using namespace tessaly;

namespace {

TSYNotificationCenter& Notifications() {
    return TSYNotificationCenter::sharedNotificationCenter();
}

// Reads a flag and clears it in one step, so that an item marked once is shown once.
bool Take(bool& flag) {
    return std::exchange(flag, false);
}

}  // namespace

void EntrySequence::Start() {
    OfferEntryBonus();
    GameUtil& run = GameUtil::GetInstance();
    run.IncrimentRateScreenSessionCount();
    run.IncrimentFBScreensSessionCount();
    // Offline, none of the items below become due, but the sunset notice does not depend on this
    // and still appears.
    if (MiscAdapter::GetInstance().IsConnectedToNetwork()) {
        // Read first, because the next call clears it.
        weeklyTallyDue_ = run.ShouldShowFTL();
        run.UnsetShouldShowFTL();
        (run.IsFBLogin() ? friendInviteDue_ : facebookLoginDue_) = run.ShouldShowFBScreens();
        rateDue_ = run.ShouldShowRateScreen();
    }
    Notifications().addObserver(
        this, [this] { tournamentReplyArrived_ = true; }, notification::kGotTournamentDetails);
}

void EntrySequence::OfferEntryBonus() {
    GameData& game = GameData::GetInstance();
    if (game.IsLoginBonusActive() || store::kFirstTimeUserExpBonus.Get()) {
        QueuePopUp<LoginBonusPopUp>();
    } else if (game.IsFirstVisitBonusActive()) {
        QuorvelAnalyticsManager::TrackNewUser(UserData::GetInstance().GetUserID());
        QueuePopUp<WelcomeBonusPopUp>();
    } else {
        // With no bonus there is no popup to wait for, so the gate opens at once.
        return FinishEntryBonus();
    }
    game.ResetBonuses();
}

void EntrySequence::Update() {
    // Stands before the gates, so that a reply is worked in even while the bonus or another item
    // is open.
    if (Take(tournamentReplyArrived_) && UserData::GetInstance().GetNewTournamentStarted()) weeklyTallyDue_ = true;
    if (!entryBonusDone_ || !canShowNext_) return;

    // Lowered for whichever branch follows. The last branch raises it again when nothing is due,
    // so a weekly tally that a late reply makes due still gets its turn.
    canShowNext_ = false;
    if (Take(sunsetDue_)) {
        QueuePopUp<SunsetPopUp>();
    } else if (Take(facebookLoginDue_)) {
        QueuePopUp<FBLoginPopUp>();
    } else if (Take(weeklyTallyDue_)) {
        ShowAndAwait<FTLScreen>();
    } else if (Take(friendInviteDue_)) {
        // This step has nothing to show, and so ends the sequence for this visit.
    } else if (Take(rateDue_)) {
        ShowAndAwait<RateScreen>();
    } else {
        canShowNext_ = true;
    }
}

template <typename Overlay>
void EntrySequence::ShowAndAwait() {
    PushOverlay<Overlay>();
    Notifications().addObserver(this, &EntrySequence::SetCanShowScreens, notification::kScreenClosed);
}

void EntrySequence::SetCanShowScreens() {
    canShowNext_ = true;
    // The observer serves one closing only; left in place, the closing of some later screen would
    // also move the sequence on.
    Notifications().removeObserver(this, notification::kScreenClosed);
}

void EntrySequence::Stop() {
    Notifications().removeObserver(this, notification::kGotTournamentDetails);
    Notifications().removeObserver(this, notification::kScreenClosed);
}

}  // namespace vodezeri
