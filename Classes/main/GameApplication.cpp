#include "main/GameApplication.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Application/TSYGameScene.h"
#include "TSYEngine/Files/TSYUserDefaults.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "main/SlotsGameLayer.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/analytics/TSYInHouseAnalytics.h"
#include "platform/bridges/MiscAdapter.h"
#include "screens/ScreenActions.h"
#include "screens/SplashScreen.h"

using namespace tessaly;
using namespace vodezeri;
using engine::AudioEngine;
using engine::Director;

namespace {

constexpr char kEnteredBackgroundTime[] = "enteredBackgroundTime";
constexpr store::BoolKey kWasMusicPlaying{"isBackgroundMusicPlaying", true};
// After longer than this in the background, the player signs in anew.
constexpr std::int64_t kLongestAbsenceSeconds = 3600;

}  // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
    AudioEngine::GetInstance().End();
}

bool GameApplication::OnLaunch() {
    InitKontagent();
    Director& director = Director::GetInstance();
    EngineUtils& utils = EngineUtils::GetInstance();
    director.SetView(engine::View::GetInstance());
    if (GetTargetPlatform() == engine::TargetPlatform::Tablet) utils.setIsIPad(true);
    director.SetDisplayStatistics(true);
    director.SetFrameInterval(1.0 / 60);

    const auto scene = engine::MakeRef<TSYGameScene>(engine::MakeRef<SlotsGameLayer>());
    scene->init();
    utils.setAutoNonRetinaTextureSupport(true);
    utils.SetLaunchFunc(&GameApplication::LaunchGame);
    director.RunScene(scene);
    engine::random::Seed48(engine::clock::Seconds());
    return true;
}

void GameApplication::LaunchGame() {
    TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<SplashScreen>());
    engine::Log("App start loading successfully");
}

void GameApplication::InitKontagent() {
    store::kKontagentKey.Get();
}

void GameApplication::OnBackground() {
    Director::GetInstance().Pause();
    Director::GetInstance().StopAnimation();
    HoldWinnings();
    engine::SettingsStore::GetInstance().Flush();
    TSYUserDefaults::standardUserDefaults().synchronize();

    AudioEngine& audio = AudioEngine::GetInstance();
    MiscAdapter::GetInstance().SaveLong(kEnteredBackgroundTime, engine::clock::Seconds());
    kWasMusicPlaying.Set(audio.IsBackgroundMusicPlaying());
    audio.PauseBackgroundMusic();
    audio.StopAllEffects();

    const UserData& user = UserData::GetInstance();
    QuorvelAnalyticsManager::TrackEndSession(user.GetTotalCoins(), user.GetTotalSpins());
    TSYInHouseAnalytics::SaveQueuedData();  // the queue's last safe moment, this event with it
}

// Before the store is flushed, and before a host that closes the game drains the saves.
void GameApplication::HoldWinnings() {
    Winnings held;
    GameUtil::GetInstance().countWinnings(held);
    UserData::GetInstance().HoldWinnings(held);
}

void GameApplication::OnForeground() {
    // First, so that a restart's reset pays what the screens hold into the model, as it does without a hold.
    UserData::GetInstance().EndHoldingWinnings();
    InitKontagent();
    Director::GetInstance().Resume();
    Director::GetInstance().StartAnimation();
    GameUtil::GetInstance().SetShouldForceReloadShader(true);
    ApplySoundOption();
    if (kWasMusicPlaying.Get()) AudioEngine::GetInstance().ResumeBackgroundMusic();

    MiscAdapter& device = MiscAdapter::GetInstance();
    const UserData& user = UserData::GetInstance();
    const std::int64_t absence = engine::clock::Seconds() - device.GetLong(kEnteredBackgroundTime, 0);
    if (absence > kLongestAbsenceSeconds || GameData::GetInstance().HasToForceUpdate()) {
        Restart();
    } else if (user.HasUserID() && GameUtil::GetInstance().screenStage == ScreenStage::Lobby) {
        RefreshBonuses();
    }
    if (!user.GetUserID().empty()) QuorvelAnalyticsManager::TrackStartSession(user.GetLevel(), device.GetGameVersion());
}

void GameApplication::Restart() {
    // The reset comes first, because it lets a machine pay out what its popups are still holding.
    GameUtil::GetInstance().ResetAllGameData();
    while (PopUpManager::GetInstance().count() > 0) PopUpManager::GetInstance().removePopUp();
    ChangeScreen<SplashScreen>();
    GameUtil::GetInstance().logSessionCount = 0;  // so that the next lobby counts the session
}

void GameApplication::RefreshBonuses() {
    UserData& user = UserData::GetInstance();
    user.GetHourlyBonusData();
    user.SetHourlyBonusTimeKnown(false);
    user.GetDailyBonusRemainingTime();  // should its reply not come, the next lobby asks again
}
