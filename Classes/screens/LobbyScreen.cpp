/*
 * Runs the hub screen: it draws the two pets, the hourly bonus board and the HUD, and passes
 * touches on to them. The constructor makes the screen the receiver of popup answers and credits a
 * new sign-in, and LoadContent builds the parts that Update and Draw then use without checking. A
 * tap on a pet stores the team and moves on to the world selection. Popup answers, including those
 * that the back button stands in for, meet in PopUpCallback, which lets the entry sequence
 * continue.
 */
#include "screens/LobbyScreen.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Tweens/Tweener.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/PopUp.h"
#include "screens/ScreenActions.h"
#include "screens/WorldSelectionScreen.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

using namespace tessaly;

namespace {

constexpr Coins kLoginBonus = 2500;
// The id of no popup of today's; any answer to it closes the front popup.
constexpr auto kPlainNotice = static_cast<PopUpId>(20);

void RemovePopUp() {
    PopUpManager::GetInstance().removePopUp();
}

}  // namespace

LobbyScreen::LobbyScreen() {
    GameUtil& run = GameUtil::GetInstance();
    UserData& user = UserData::GetInstance();
    if (!run.dailyBonusDataReceived) user.GetDailyBonusRemainingTime();
    run.screenStage = ScreenStage::Lobby;
    HUD::GetInstance().ShowBalanceAtOnce();
    user.SetUserLastLogin();
    PopUpManager::GetInstance().setDelegator(this);
    CreditSignIn();
}

// Each sign-in counts once towards the player's activity, however often the lobby is visited.
void LobbyScreen::CreditSignIn() {
    GameUtil& run = GameUtil::GetInstance();
    const int signIns = store::kLogSessionCount.Get();
    // With 5 sign-ins stored and 4 credited, this visit credits one and remembers 5; the next
    // visit finds 5 on both sides and returns.
    if (signIns == run.logSessionCount) return;
    run.logSessionCount = signIns;
    UserData::GetInstance().SetUserSegmentation(SegmentationEvent::Activity,
                                                GameData::GetInstance().GetLogGameActivityWeightage());
}

std::vector<std::string> LobbyScreen::GetTextureNames() {
    return PrepareSheets({"lobby", "light", "leaderboard", "popups"});
}

void LobbyScreen::LoadContent() {
    UserData::GetInstance().SetAPNSData();
    HUD::GetInstance().ChangeHomeButton(HOME_STATE::Lobby);
    HUD::GetInstance().CalculateProgress();

    background_ = TSYBasicObject("lobby/bg", kLayoutCentre);
    zel_ = PushButton({"lobby/zel", "lobby/zel_glow"});
    dorv_ = PushButton({"lobby/dorv", "lobby/dorv_glow"});
    // Update, Draw and the touch handler dereference these two unchecked, so they must exist
    // before the first of those calls.
    spotlights_.emplace();
    hourlyBonus_.emplace();
    entry_.Start();

    GameUtil& run = GameUtil::GetInstance();
    run.lobbyLoaded = true;
    RevealScreen();
    store::kLobbySessionCount.Set(store::kLobbySessionCount.Get() + 1);
    PlayBackgroundMusic("PwF_SFX_Lobby.wav", true);
    UserData::GetInstance().GetAllTournamentResult();
    // Raised last, so everything above, the start of the entry sequence included, runs before this
    // visit is counted.
    ++run.lobbyVisitCount;
}

void LobbyScreen::UnloadContent() {
    entry_.Stop();
    GameUtil::GetInstance().lobbyLoaded = false;
    Tweener::RemoveAllTweens();
    StopBackgroundMusic();
}

void LobbyScreen::Update(std::int64_t /*time*/) {
    entry_.Update();
    hourlyBonus_->Update();
    spotlights_->Update();
    HUD::GetInstance().Update();
}

// Later calls paint over earlier ones: the spotlights lie over the HUD, and the bonus coins are
// drawn apart from their board so that they pass over everything.
void LobbyScreen::Draw() {
    background_.Draw();
    zel_.Draw();
    dorv_.Draw();
    hourlyBonus_->Draw();
    HUD::GetInstance().Draw();
    spotlights_->Draw();
    hourlyBonus_->DrawCoins();
}

void LobbyScreen::HandleTouchAtX(int x, int y) {
    // The second pet is offered the touch only if the first did not take it, so one touch never
    // presses both.
    if (!zel_.Press(x, y)) dorv_.Press(x, y);
    HUD::GetInstance().HandleTouchAtX(x, y);
    hourlyBonus_->HandleTouchAt(x, y);
}

void LobbyScreen::HandleTouchMoveAtX(int x, int y) {
    zel_.Move(x, y);
    dorv_.Move(x, y);
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
}

void LobbyScreen::HandleTouchEndAtX(int x, int y) {
    if (zel_.Release(x, y)) ChooseTeam(kZel);
    if (dorv_.Release(x, y)) ChooseTeam(kDorv);
    HUD::GetInstance().HandleTouchEndAtX(x, y);
}

void LobbyScreen::ChooseTeam(const char* pet) {
    // Must be set before the change of screen, because WorldSelectionScreen picks its icons and
    // background by this ID.
    GameUtil::GetInstance().SetPetID(pet);
    ChangeScreen<WorldSelectionScreen>();
}

// Turns the back button into the answer that suits the front popup, so closing it has the same
// effects as its button. On the login bonus, back becomes Answer::Play, and PopUpCallback pays the
// coins. Popups not named here are just removed, and with none open the quit alert appears.
void LobbyScreen::HandleBackButton() {
    const auto answerWith = [this](Answer answer) {
        PopUpCallback(PopUpManager::GetInstance().getCurrentPopUp(), static_cast<int>(answer));
    };
    switch (FrontPopUpId()) {
        case PopUpId::None: return MiscAdapter::GetInstance().ShowQuitAlert();
        case PopUpId::WelcomeBonus: return answerWith(Answer::BeginGame);
        case PopUpId::FBLogin: return answerWith(Answer::StayGuest);
        case PopUpId::LoginBonus: return answerWith(Answer::Play);
        default: return RemovePopUp();
    }
}

void LobbyScreen::PopUpCallback(int popUpId, int code) {
    const auto id = static_cast<PopUpId>(popUpId);
    const auto answer = static_cast<Answer>(code);
    // Comes before the check for Answer::None, since a MultipleUnlocked popup closes even on that
    // answer. It also removes the FBLogin popup, which is why that branch below does not.
    AnswerCommonPopUp(id, answer);
    if (answer == Answer::None) return;

    if (id == PopUpId::WelcomeBonus) {
        RemovePopUp();
        entry_.FinishEntryBonus();
    } else if (id == PopUpId::LoginBonus) {
        CollectLoginBonus();
    } else if (id == PopUpId::FBLogin && answer == Answer::StayGuest) {
        entry_.SetCanShowScreens();
    } else if (id == PopUpId::Sunset) {
        OpenOtherGamePage(answer);
        RemovePopUp();
        entry_.SetCanShowScreens();
    } else if (id == PopUpId::Quit) {
        RemovePopUp();
        if (answer == Answer::Yes) MiscAdapter::GetInstance().ShowQuitAlert();
    } else if (id == kPlainNotice) {
        RemovePopUp();
    }
}

// Pays 2500 coins, clears the first-time flag along with the payment, and lets the entry sequence
// go on once the popup is gone.
void LobbyScreen::CollectLoginBonus() {
    UserData::GetInstance().AddCoins(kLoginBonus);
    store::kFirstTimeUserExpBonus.Set(false);
    RemovePopUp();
    entry_.FinishEntryBonus();
}

}  // namespace vodezeri
