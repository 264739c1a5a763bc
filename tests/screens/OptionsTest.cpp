/*
 * Drives a player through the options overlay and checks what its switches and buttons change
 * outside it. The switches are judged by stored values, engine volumes and log lines, the buttons
 * by opened links and the screen on top. Volumes and SecondsInReminder turn that state into values
 * to compare. The sound test spans two launches, because a setting has to outlive the player that
 * made it. The other tests clear the log before they act, so that earlier lines can't count.
 */
#include <gmock/gmock.h>

#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/overlays/OptionScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/OverlaySteps.h"
#include "tests/support/Launches.h"

namespace vodezeri {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<float> Volumes() {
    // The engine's own two volumes come first and those of EngineUtils after them, so the index of
    // a mismatch tells which side missed the switch.
    engine::AudioEngine& audio = engine::AudioEngine::GetInstance();
    const tessaly::EngineUtils& utils = tessaly::EngineUtils::GetInstance();
    return {audio.BackgroundMusicVolume(), audio.EffectsVolume(), utils.getMusicVolume(), utils.getSoundVolume()};
}

TEST(Options, SoundTurnedOffStaysOffAfterARestart) {
    RunLaunches({[] {
                     Player player;
                     EnterLobby(player);
                     OpenOptions(player);
                     player.Tap(place::kSoundToggle);
                     EXPECT_THAT(Volumes(), ElementsAre(0, 0, 0, 0));
                     player.Screenshot("options");
                     player.Tap(place::kOptionsClose);
                     player.RunUntilScreen<LobbyScreen>();
                     player.Close();
                 },
                 [] {
                     // This launch checks the volumes before it touches any switch, so the zeros
                     // have to come from what the first launch stored.
                     Player player;
                     EnterLobby(player);
                     EXPECT_THAT(Volumes(), ElementsAre(0, 0, 0, 0));
                     OpenOptions(player);
                     player.Screenshot("options-sound-off");
                     player.Tap(place::kSoundToggle);
                     EXPECT_THAT(Volumes(), ElementsAre(1, 1, 1, 1));
                     player.PressBack();
                     player.RunUntilScreen<LobbyScreen>();
                     ChooseTeam(player, "zel");
                     player.Close();
                 }});
}

// The reminder of the hourly bonus comes when it is due, in seconds from now.
int SecondsInReminder(const LogWatcher& log) {
    const std::vector<std::string> lines = log.Lines("a reminder in ");
    // No reminder and several reminders both give -1, far from the hour that the caller expects,
    // so a reminder scheduled twice fails as well.
    if (lines.size() != 1) return -1;
    const std::string& line = lines.front();
    // The marker is 14 characters long, so the number starts right after it; stoi stops at the
    // first character that is no digit.
    return std::stoi(line.substr(line.find("a reminder in ") + 14));
}

TEST(Options, RemindersFollowTheirSwitchAndTheAppGoesOutByMail) {
    Player player;
    EnterLobby(player);
    player.Tap({426, 198});  // the hourly bonus, so that the next one is an hour away
    OpenOptions(player);
    player.Log().Clear();

    player.Tap(place::kNotificationsToggle);
    EXPECT_FALSE(store::kNotificationEnabled.Get());
    EXPECT_TRUE(player.Log().Saw("cancelling reminders"));
    player.Tap(place::kNotificationsToggle);
    EXPECT_TRUE(store::kNotificationEnabled.Get());
    // The delay was logged a moment before the clock is read here, hence the tolerance: 3600
    // logged against 3599 computed still passes.
    const std::int64_t due = GameUtil::GetInstance().getLastBonusTime() + kHourlyBonusSeconds;
    EXPECT_NEAR(SecondsInReminder(player.Log()), due - engine::clock::Seconds(), 1);

    player.Tap(place::kMailButton);
    // A fatal check, because front() below needs a link to exist.
    ASSERT_EQ(player.Java().OpenedLinks().size(), 1u);
    EXPECT_THAT(player.Java().OpenedLinks().front(), HasSubstr("mailto:"));
    EXPECT_THAT(player.Java().OpenedLinks().front(), HasSubstr("store.example.com"));
}

constexpr engine::Point kFacebookPlayersSoundToggle{390, 163};

TEST(Options, NeitherATextButtonWithoutMessagesNorAPressLeftOutsideActsAndAFacebookSignInRemovesItsRow) {
    Player player;
    EnterLobby(player);
    OpenOptions(player);
    player.Log().Clear();
    player.Tap(place::kTextButton);
    player.Press(place::kFacebookButton);
    player.Release({240, 160});
    player.Step(3);
    EXPECT_FALSE(player.Log().Saw("ShowMessageUI"));
    EXPECT_TRUE(Player::TopScreen<OptionScreen>());
    EXPECT_FALSE(Player::IsChangingScreen());

    player.Java().GiveFacebookProfile();
    player.Tap(place::kFacebookButton);
    player.RunUntilScreen<LoadingScreen>();
    EXPECT_TRUE(store::kFBLogin.Get());
    player.RunUntilScreen<LobbyScreen>();
    DismissGreetings(player);

    // A Facebook player has no Facebook row, and the rows below the notifications spread out.
    OpenOptions(player);
    player.Screenshot("options-facebook");
    // A tap that missed the moved switch would leave the sound on, so this checks the new layout
    // too.
    player.Tap(kFacebookPlayersSoundToggle);
    EXPECT_FALSE(store::kSound.Get());
}

}  // namespace
}  // namespace vodezeri
