#include "tests/player/Player.h"

#include <gmock/gmock.h>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "engine/audio/AudioEngine.h"

namespace {

using namespace support;
using vodezeri::UserData;

void SignIn(Player& player) {
    player.Launch();
    player.RunUntil("the lobby", [] {
        return vodezeri::GameUtil::GetInstance().screenStage == vodezeri::ScreenStage::Lobby &&
               !Player::IsChangingScreen();
    });
}

TEST(ClosingTheGame, FinishesTheSavesThatStillWaitForTheirTurn) {
    static constexpr vodezeri::Coins kStart = 5'000'000'000;
    RunLaunches({[] {
                     Player player;
                     // A millionaire already, so that the awards win no achievement, whose reward would be owed too.
                     player.PrepareRecord({{"coins", kStart}}, {{"achievements_", R"({"a_14":1})"}});
                     SignIn(player);
                     EXPECT_EQ(player.Coins(), kStart);
                     for (const int reward : {1, 20, 300}) UserData::GetInstance().AddCoins(reward);
                     player.Close();
                 },
                 [] {
                     Player player;
                     EXPECT_EQ(player.Server().RecordOf(player.GuestId()).Number("coins"), kStart + 321);
                     SignIn(player);
                     EXPECT_EQ(player.Coins(), kStart + 321);
                 }});
}

// The home button pauses the music, so it must not come before the game notes whether it was playing.
TEST(MinimisingTheGame, PausesTheMusicUntilTheReturn) {
    Player player;
    SignIn(player);
    engine::AudioEngine& audio = engine::AudioEngine::GetInstance();
    player.RunUntil("music", [&] { return audio.IsBackgroundMusicPlaying(); });

    player.GoToBackground();
    EXPECT_FALSE(audio.IsBackgroundMusicPlaying());
    player.ReturnToForeground();
    EXPECT_TRUE(audio.IsBackgroundMusicPlaying());
}

}  // namespace
