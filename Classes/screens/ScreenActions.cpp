/*
 * Holds the actions that screens share: starting a Facebook sign-in, click sounds, volumes, links
 * to other games and the answers to common popups. A screen's PopUpCallback hands its answer to
 * AnswerCommonPopUp, which closes the popups it knows and leaves the rest in the queue for the
 * screen's own branches.
 */
#include "screens/ScreenActions.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/Sharing.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "screens/LoadingScreen.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {
namespace {

// The front popup's, once: a reset may have paid it already.
void CollectAchievementReward() {
    GameUtil::LogGUIEvents("achieve_collectbutton");
    const auto& queue = tessaly::PopUpManager::GetInstance();
    // The cast gives null when the front popup is missing or of another type; then nothing is
    // collected, but the coins are still marked for reloading.
    if (const auto* popUp = dynamic_cast<const AchievementUnlockedPopUp*>(queue.GetFrontPopUp())) {
        UserData::GetInstance().CollectAchievement(popUp->GetAchievement());
    }
    GameUtil::GetInstance().flow.reloadCoins = true;
}

}  // namespace

void SignInWithFacebook() {
    GameUtil::GetInstance().SetRelogin();
    // The loading screen reads this stored flag to choose between the Facebook and guest paths, so
    // it is set before the change of screen.
    store::kFBLogin.Set(true);
    ChangeScreen<LoadingScreen>();
}

void PlayClick() {
    engine::AudioEngine::GetInstance().PlayEffect(std::string(kClickSound));
}

bool Clicked(PushButton& button, int x, int y) {
    const bool clicked = button.Release(x, y);
    if (clicked) PlayClick();
    return clicked;
}

void ApplySoundOption() {
    const float volume = store::kSound.Get() ? 1 : 0;
    tessaly::EngineUtils::GetInstance().setMusicVolume(volume);
    tessaly::EngineUtils::GetInstance().setSoundVolume(volume);
    engine::AudioEngine::GetInstance().SetBackgroundMusicVolume(volume);
    engine::AudioEngine::GetInstance().SetEffectsVolume(volume);
}

void OpenOtherGamePage(Answer answer) {
    const GameData& game = GameData::GetInstance();
    auto& device = tessaly::MiscAdapter::GetInstance();
    if (answer == Answer::Brindlecast) device.OpenURL(game.bctURL());
    if (answer == Answer::Quillgate) device.OpenURL(game.qgtURL());
    if (answer == Answer::Marrowind) device.OpenURL(game.mwdURL());
}

void AnswerCommonPopUp(PopUpId id, Answer answer) {
    // Answer::None means no choice and is ignored, except for MultipleUnlocked, which closes on
    // any answer.
    if (answer == Answer::None && id != PopUpId::MultipleUnlocked) return;
    auto& queue = tessaly::PopUpManager::GetInstance();
    switch (id) {
        case PopUpId::FBLogin:
            queue.removePopUp();
            if (answer == Answer::LogIn) SignInWithFacebook();
            break;
        case PopUpId::AchievementUnlocked:
            // Must come before the removal, because the achievement is read from the popup at the
            // front of the queue.
            CollectAchievementReward();
            queue.removePopUp();
            break;
        case PopUpId::LevelUnlocked:
            // Removed first, so that the call takes away the popup just answered and not one that
            // sharing might raise.
            queue.removePopUp();
            if (answer == Answer::CollectAndShare) PublishFeedOrOfferLogin("f_1");
            break;
        case PopUpId::MultipleUnlocked:
        case PopUpId::FreeSpin:
        case PopUpId::OutOfCoins: queue.removePopUp(); break;
        default: break;
    }
}

}  // namespace vodezeri
