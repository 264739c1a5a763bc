#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/PopUps/IPopUp.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// Signs the player in and loads the game's data behind a progress bar, then opens the lobby. Each reply makes a step
// due, and each frame runs the first step that is due. Every restart of the sign-in builds a new one.
class LoadingScreen : public tessaly::TSYGameScreen, public tessaly::PopUpDelegator {
public:
    LoadingScreen();

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;
    void PopUpCallback(int popUpId, int code) override;

    // How far the bar may go, in percent, while the present step runs.
    int getLimit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }

    bool getCanStartDataFetch() const { return IsDue(Step::CanStartDataFetch); }
    void setCanStartDataFetch(bool due) { SetDue(Step::CanStartDataFetch, due); }
    bool getGotUniqueUserID() const { return IsDue(Step::GotUniqueUserID); }
    void setGotUniqueUserID(bool due) { SetDue(Step::GotUniqueUserID, due); }
    bool getLoggedIn() const { return IsDue(Step::LoggedIn); }
    void setLoggedIn(bool due) { SetDue(Step::LoggedIn, due); }
    bool getGotFBUserData() const { return IsDue(Step::GotFBUserData); }
    void setGotFBUserData(bool due) { SetDue(Step::GotFBUserData, due); }
    bool getGotFBFriendsData() const { return IsDue(Step::GotFBFriendsData); }
    void setGotFBFriendsData(bool due) { SetDue(Step::GotFBFriendsData, due); }
    bool getDataSyncd() const { return IsDue(Step::DataSyncd); }
    void setDataSyncd(bool due) { SetDue(Step::DataSyncd, due); }
    bool getGotGameData() const { return IsDue(Step::GotGameData); }
    void setGotGameData(bool due) { SetDue(Step::GotGameData, due); }
    bool getGotUserData() const { return IsDue(Step::GotUserData); }
    void setGotUserData(bool due) { SetDue(Step::GotUserData, due); }
    bool getGotFriendsData() const { return IsDue(Step::GotFriendsData); }
    void setGotFriendsData(bool due) { SetDue(Step::GotFriendsData, due); }
    bool getGotMachineConfig() const { return IsDue(Step::GotMachineConfig); }
    void setGotMachineConfig(bool due) { SetDue(Step::GotMachineConfig, due); }
    bool getGotAdData() const { return IsDue(Step::GotAdData); }
    void setGotAdData(bool due) { SetDue(Step::GotAdData, due); }
    bool getGotCrossPromo() const { return IsDue(Step::GotCrossPromo); }
    void setGotCrossPromo(bool due) { SetDue(Step::GotCrossPromo, due); }
    bool getGotDoBonusSpinCall() const { return IsDue(Step::GotDoBonusSpinCall); }
    void setGotDoBonusSpinCall(bool due) { SetDue(Step::GotDoBonusSpinCall, due); }
    bool getLoadedSprites() const { return IsDue(Step::LoadedSprites); }
    void setLoadedSprites(bool due) { SetDue(Step::LoadedSprites, due); }

    // What no flow of the game asks for (unused/LoadingScreenExtras.cpp): the replies of the ad list and of the
    // friends' data, which make their steps due as the chain's own replies do.
    void AwaitAdData();
    void AwaitFriendsData();

private:
    // In order of precedence. Nothing waits for the sprites, which are loaded with the screen.
    enum class Step {
        CanStartDataFetch,
        GotUniqueUserID,
        LoggedIn,
        GotFBUserData,
        GotFBFriendsData,
        DataSyncd,
        GotGameData,
        GotUserData,
        GotFriendsData,
        GotMachineConfig,
        GotAdData,
        GotCrossPromo,
        GotDoBonusSpinCall,
        LoadedSprites,
        Count,
    };

    bool IsDue(Step step) const { return dueSteps_[static_cast<std::size_t>(step)]; }
    void SetDue(Step step, bool due) { dueSteps_[static_cast<std::size_t>(step)] = due; }

    void LoadSupportLabels();
    void UpdateProgressBar();
    void DrawStatusLine();
    void OpenLobby();
    void Restart();
    static void AddConnectionLostPopUp();
    static void RemoveConnectionLostPopUp();

    // The sign-in (LoadingScreenSignIn.cpp).
    void StartLoading();
    void ReStartLoading();
    void GotGameConfig();
    void RunDueStep();
    void RunStep(Step step);
    void StartDataFetch();
    void StartFacebookSignIn();
    void SessionFBOpened(engine::Object* outcome);
    void GotFBUserData();
    void GotFBFriendsData();
    void GetUniqueUserIDFromServer();
    void SyncAccounts();
    void GetGameData();
    void GetUserData();
    void GetFriendsData() { setGotFriendsData(true); }
    void GetMachineConfig();
    void GetAdData() { setGotAdData(true); }
    void GetCrossPromo();
    void DoBonusSpinCall();

    template <typename Handler>
    void Observe(const char* name, Handler handler);
    // The next notification of that name makes the step due, and runs `then`.
    void AwaitReply(const char* name, Step step, void (*then)() = nullptr);
    void StopObserving(std::string_view name);
    void ForceRemoveAllObservers();

    std::bitset<static_cast<std::size_t>(Step::Count)> dueSteps_;
    std::vector<const char*> observedNames_;
    int limit_ = 8;
    float progress_ = 0;

    tessaly::TSYBasicObject background_;
    tessaly::TSYBasicObject bar_;
    PushButton supportArea_;  // never drawn: the labels show where it is
    tessaly::DisplayContainer supportLabels_;
    tessaly::TSYFontManager textFont_;
    tessaly::TSYFontManager numberFont_;
    std::string versionName_;
};

}  // namespace vodezeri
