// The loading screen's chain of requests, from the game's configuration to the player's bonuses.

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "main/GameApplication.h"
#include "platform/Settings.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/bridges/QVFacebookAdapter.h"
#include "platform/net/DataConnection.h"
#include "popups/prompts/MaintenanceModePopUp.h"
#include "popups/prompts/ShutDownPopUp.h"
#include "screens/LoadingScreen.h"

namespace vodezeri {

using namespace tessaly;
using quorvel::QVFacebookAdapter;

namespace {

// The older spelling of quorvel::kFBFriendsDataReceived.
constexpr char kFBFriendsDataRecieved[] = "FBFriendsDataRecievedNotification";

// Shows the configuration's notice, if it has one that stops the sign-in.
bool ShowServerNotice() {
    // The first condition that holds wins, so one call raises at most one notice: a shut-down
    // hides a forced update, which hides maintenance. A true result makes GotGameConfig return
    // before the data fetch is marked due, and the chain halts there.
    GameData& game = GameData::GetInstance();
    if (game.HasToShutDown()) {
        QueuePopUp<ShutDownPopUp>();
    } else if (game.HasToForceUpdate()) {
        MiscAdapter::GetInstance().ShowNativeForceUpdateAlert(game.GetForceUpdateTitle(), game.GetForceUpdateMsg(),
                                                              game.GetForceUpdateButton(),
                                                              Settings::GetInstance().storePageUrl);
    } else if (game.IsMaintenanceMode()) {
        QueuePopUp<MaintenanceModePopUp>(game.GetMaintenanceModeTitle(), game.GetMaintenanceModeMsg(),
                                         game.GetMaintenanceModeButton());
    } else {
        return false;
    }
    return true;
}

}  // namespace

template <typename Handler>
void LoadingScreen::Observe(const char* name, Handler handler) {
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, handler, name);
    // The pointer itself is kept for ForceRemoveAllObservers, so the text must outlive this entry:
    // pass constants, not temporary strings.
    observedNames_.push_back(name);
}

void LoadingScreen::StopObserving(std::string_view name) {
    TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, name);
}

void LoadingScreen::ForceRemoveAllObservers() {
    // StopObserving does not shrink the list, so the loop may call it while iterating; names
    // already stopped are removed a second time.
    for (const char* name : observedNames_) StopObserving(name);
    observedNames_.clear();
}

// Arms one request of the chain. Callers register here before they send, so a reply that comes at
// once still finds its observer. On the reply the observer drops itself, the step is marked due,
// and the optional extra work runs last.
void LoadingScreen::AwaitReply(const char* name, Step step, void (*then)()) {
    Observe(name, [=, this] {
        RemoveConnectionLostPopUp();
        StopObserving(name);
        SetDue(step, true);
        if (then) then();
    });
}

void LoadingScreen::StartLoading() {
    Observe(kServerConnectionLostNotification, &LoadingScreen::AddConnectionLostPopUp);
    GameUtil::GetInstance().SetFBLogin(store::kFBLogin.Get());
    if (!MiscAdapter::GetInstance().IsConnectedToNetwork()) return AddConnectionLostPopUp();
    RemoveConnectionLostPopUp();
    Observe(notification::kGotGameConfig, &LoadingScreen::GotGameConfig);
    GameData::GetInstance().GetGameConfig();
}

// Enters the chain again without a new configuration request. The stored Facebook choice is read
// afresh because SessionFBOpened changes it just before calling this.
void LoadingScreen::ReStartLoading() {
    GameUtil::GetInstance().SetFBLogin(store::kFBLogin.Get());
    setCanStartDataFetch(true);
}

void LoadingScreen::GotGameConfig() {
    RemoveConnectionLostPopUp();
    StopObserving(notification::kGotGameConfig);
    if (ShowServerNotice()) return;

    if (const std::string key = GameData::GetInstance().GetKontagentKey(); key != store::kKontagentKey.Get()) {
        store::kKontagentKey.Set(key);
        GameApplication::InitKontagent();
    }
    setCanStartDataFetch(true);
    // Counted here and not in ReStartLoading, so falling back from Facebook to guest stays one
    // sign-in. The lobby compares this number with the one it last credited.
    store::kLogSessionCount.Set(store::kLogSessionCount.Get() + 1);
}

// Runs at most one step per call, the lowest-numbered one that is due. With steps 2 and 5 due,
// this call runs 2 and leaves 5 for a later call.
void LoadingScreen::RunDueStep() {
    for (std::size_t index = 0; index < dueSteps_.size(); ++index) {
        if (!dueSteps_[index]) continue;
        // Cleared before the step runs: a step that marked itself due again would lose that mark
        // if the clearing came afterwards.
        dueSteps_.reset(index);
        return RunStep(static_cast<Step>(index));
    }
}

// Turns a finished step into the next request. A guest goes from the unique ID to LoggedIn and
// straight on to DataSyncd. A Facebook player goes from the login through the profile, the unique
// ID and the friends step to SyncAccounts, and the two paths meet at DataSyncd.
void LoadingScreen::RunStep(Step step) {
    const bool facebook = GameUtil::GetInstance().IsFBLogin();
    switch (step) {
        case Step::CanStartDataFetch: return StartDataFetch();
        case Step::GotUniqueUserID:
            // Marks the friends step due at once, without waiting for a friends notification.
            if (facebook) return GotFBFriendsData();
            UserData::GetInstance().SetUserID(UserData::GetInstance().getUniqueGameID());
            return setLoggedIn(true);
        case Step::LoggedIn:
            setLimit(15);
            return facebook ? QVFacebookAdapter::GetInstance().PopulateUserDetails() : setDataSyncd(true);
        case Step::GotFBUserData: return GetUniqueUserIDFromServer();
        case Step::GotFBFriendsData: setLimit(45); return SyncAccounts();
        case Step::DataSyncd: return GetGameData();
        case Step::GotGameData: setLimit(70); return GetUserData();
        case Step::GotUserData: return GetFriendsData();
        case Step::GotFriendsData: setLimit(98); return GetMachineConfig();
        case Step::GotMachineConfig: setLimit(90); return GetAdData();
        case Step::GotAdData: return GetCrossPromo();
        case Step::GotCrossPromo: return DoBonusSpinCall();
        case Step::GotDoBonusSpinCall: return setLimit(100);
        case Step::LoadedSprites:
        case Step::Count: return;
    }
}

void LoadingScreen::StartDataFetch() {
    GameUtil& run = GameUtil::GetInstance();
    run.SetDeviceID(MiscAdapter::GetInstance().GetDeviceID());
    // Reads back the device ID set just above, so the order matters. The copy is made only while
    // the store holds kEmpty; a later device ID does not replace it.
    if (store::kOldGuestID.Get() == store::kEmpty) store::kOldGuestID.Set(run.GetDeviceID());
    if (run.IsFBLogin()) {
        StartFacebookSignIn();
    } else {
        GetUniqueUserIDFromServer();
    }
}

void LoadingScreen::StartFacebookSignIn() {
    // Both outcomes share one handler, which reads the result from the posted object. The
    // observers are all in place before the adapter is called below, so an immediate answer is not
    // missed.
    Observe(quorvel::kFBSessionLoginSuccess, &LoadingScreen::SessionFBOpened);
    Observe(quorvel::kFBSessionLoginFail, &LoadingScreen::SessionFBOpened);
    Observe(quorvel::kFBUserDataReceived, &LoadingScreen::GotFBUserData);
    // Without the profile the chain cannot go on, so offer another try.
    Observe(quorvel::kFBUserDataFetchFailed, &LoadingScreen::AddConnectionLostPopUp);
    for (const char* name :
         {kFBFriendsDataRecieved, quorvel::kFBFriendsDataReceived, quorvel::kFBNonPlayingFriendsDataReceived}) {
        Observe(name, &LoadingScreen::GotFBFriendsData);
    }
    QVFacebookAdapter& facebook = QVFacebookAdapter::GetInstance();
    // An open session goes straight to the profile. Otherwise the LoggedIn step asks for it, once
    // SessionFBOpened has reported success.
    if (facebook.IsLoggedIn()) {
        facebook.PopulateUserDetails();
    } else {
        facebook.LogIntoFBWithPresetPermissions();
    }
}

void LoadingScreen::SessionFBOpened(engine::Object* outcome) {
    const bool opened = engine::TextOf(outcome) == "true";
    // Must precede ReStartLoading, which reads this value: after a failed login it finds false,
    // and StartDataFetch takes the guest path.
    store::kFBLogin.Set(opened);
    if (opened) {
        setLoggedIn(true);
    } else {
        ReStartLoading();
    }
    RemoveConnectionLostPopUp();
}

void LoadingScreen::GotFBUserData() {
    QVFacebookAdapter& facebook = QVFacebookAdapter::GetInstance();
    UserData& user = UserData::GetInstance();
    user.SetUserName(facebook.GetUserName());
    user.SetUserID(facebook.GetUserID());
    user.SetGender(facebook.GetGender());
    user.SetFirstName(facebook.GetFirstName());
    user.SetLastName(facebook.GetLastName());
    user.SetEmail(facebook.GetEmail());
    // Marked due after the copying, so the request for the unique ID starts with the profile
    // already in UserData.
    setGotFBUserData(true);
    RemoveConnectionLostPopUp();
}

void LoadingScreen::GotFBFriendsData() {
    setGotFBFriendsData(true);
    RemoveConnectionLostPopUp();
}

void LoadingScreen::GetUniqueUserIDFromServer() {
    // The callback captures nothing because AwaitReply takes a plain function pointer. It stores
    // the ID once the reply has come.
    AwaitReply(notification::kGotUniqueUserID, Step::GotUniqueUserID,
               [] { store::kUniqueGameID.Set(UserData::GetInstance().getUniqueGameID()); });
    UserData::GetInstance().GetUniqueUserIDFromServer();
}

void LoadingScreen::SyncAccounts() {
    AwaitReply(notification::kAccountsSynced, Step::DataSyncd);
    UserData::GetInstance().SyncAccounts();
}

void LoadingScreen::GetGameData() {
    AwaitReply(notification::kGotGameData, Step::GotGameData);
    GameData::GetInstance().GetGameData();
}

void LoadingScreen::GetUserData() {
    // Runs on the reply and not on sending, so analytics starts after the user data has been
    // announced.
    AwaitReply(notification::kGotUserData, Step::GotUserData, [] {
        UserData::GetInstance().GetFBAppUserID();
        QuorvelAnalyticsManager::Initialize();
    });
    UserData::GetInstance().GetUserData();
}

void LoadingScreen::GetMachineConfig() {
    AwaitReply(notification::kGotMachineConfig, Step::GotMachineConfig);
    GameData::GetInstance().GetMachineConfig();
}

void LoadingScreen::GetCrossPromo() {
    AwaitReply(notification::kGotCrossPromo, Step::GotCrossPromo);
    GameData::GetInstance().GetCrossPromo();
}

void LoadingScreen::DoBonusSpinCall() {
    AwaitReply(notification::kGotBonusSpin, Step::GotDoBonusSpinCall);
    GameData::GetInstance().DoBonusSpinCall("lobby");
}

}  // namespace vodezeri
