#include <gtest/gtest.h>

#include <vector>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Textures/TSYTextureCache.h"
#include "screens/GamePlayScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/stats/StatsScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"
#include "tests/player/steps/OverlaySteps.h"
#include "tests/player/steps/StatsSteps.h"

namespace vodezeri {
namespace {

using namespace support;

// A guest with a few statistics and two achievements: the first and the fifth.
class Statistics : public testing::Test {
protected:
    Statistics() {
        player_.PrepareRecord({{"coins", 10'000},
                               {"xp", 9'500},
                               {"totalSpin", 321},
                               {"maxWin", 123'456},
                               {"totalBonus", 7},
                               {"totalFreespin", 12}},
                              {{"achievements_", R"({"a_1": 1, "a_5": 1})"}, {"firstName", "Mia"}});
    }
    static StatsScreen& Screen() { return *Player::TopScreen<StatsScreen>(); }

    Player player_;
};

TEST_F(Statistics, TheAchievementsSettleRowByRowAndTheLobbyPlaysOnAfterwards) {
    EnterLobby(player_);
    OpenStatistics(player_);
    EXPECT_EQ(Screen().GetSelectedTab(), StatScreenTab::Statistics);
    player_.Screenshot("stats-own");

    ShowAchievements(player_);
    ASSERT_EQ(Screen().GetSelectedTab(), StatScreenTab::Achievements);
    for (int achievement = 0; achievement < StatsScreen::kAchievements; ++achievement) {
        EXPECT_EQ(Screen().IsGreyed(achievement), achievement != 0 && achievement != 4) << achievement;
    }
    player_.Screenshot("stats-achievements");

    // Up by a row and a half, on to the next row; past the end and back; down by less than a row, to the row above.
    const struct {
        int drag;
        int offset;
    } drags[] = {{200, -280}, {-100, -140}, {800, StatsScreen::kBottomLimit}, {-60, -420}, {-1000, 0}};
    for (const auto& [drag, offset] : drags) {
        DragAchievements(player_, drag);
        EXPECT_EQ(Screen().GetOffset(), offset) << "after a drag of " << drag;
        if (offset == -280) player_.Screenshot("stats-achievements-third-row");
        if (offset == StatsScreen::kBottomLimit) player_.Screenshot("stats-achievements-last-row");
    }

    player_.Tap(PlaceOf("statscreen/coll"));
    EXPECT_EQ(Screen().GetSelectedTab(), StatScreenTab::Achievements) << "no touch selects the collectibles";
    player_.Tap(PlaceOf("statscreen/tab_stats"));
    EXPECT_EQ(Screen().GetSelectedTab(), StatScreenTab::Statistics);

    CloseStatistics(player_);
    ASSERT_TRUE(Player::TopScreen<LobbyScreen>());
    OpenMachine(player_, "zel_slots_1");
}

// A drag that travels 4 units or less, both ways counted, is a tap: the grid stays where the finger left it, a row
// away from nothing. A longer one settles on a row as ever.
TEST_F(Statistics, AJiggleOfTheAchievementsIsATapThatSettlesNowhere) {
    constexpr engine::Point kGrid{240, 120};
    const struct {
        std::vector<float> moves;  // each by that many units up
        int offset;
    } jiggles[] = {{{}, -140}, {{2}, -142}, {{2, -2}, -140}, {{-4}, -136}, {{5}, -280}, {{3, -3}, 0}};
    EnterLobby(player_);
    OpenStatistics(player_);
    ShowAchievements(player_);
    for (const auto& [moves, offset] : jiggles) {
        DragAchievements(player_, -1000);
        DragAchievements(player_, 100);
        ASSERT_EQ(Screen().GetOffset(), -140);

        engine::Point finger = kGrid;
        player_.Press(finger);
        for (const float move : moves) {
            finger = finger + engine::Point{0, move};
            player_.Move(finger);
        }
        player_.Release(finger);
        player_.Step(40);
        EXPECT_EQ(Screen().GetOffset(), offset) << "after moves of " << testing::PrintToString(moves);
        EXPECT_FALSE(Screen().IsSettling());
    }
}

TEST_F(Statistics, AFacebookPlayerOpensThemFromTheOptionsAndSharesThemOnce) {
    constexpr engine::Point kStatisticsButton{390, 264};
    constexpr engine::Point kShare{70, 46};
    constexpr engine::Point kInvite{154, 46};
    EnterLobby(player_);
    GameUtil::GetInstance().SetFBLogin(true);
    OpenOptions(player_);
    player_.Tap(kStatisticsButton);
    player_.RunUntilScreen<StatsScreen>();
    player_.Screenshot("stats-facebook");

    player_.Log().Clear();
    player_.Tap(kShare);
    player_.Tap(kInvite);
    EXPECT_EQ(player_.Log().Lines("PublishToFeed").size(), 1u);
    ShowAchievements(player_);
    player_.Tap(kShare);
    EXPECT_EQ(player_.Log().Lines("PublishToFeed").size(), 1u) << "the button is on the statistics tab only";
}

// The screen holds its own sheet, the rating screen's and the achievements' pictures while it shows, and gives all of
// them back when it closes.
TEST_F(Statistics, HoldTheirSheetsOnlyWhileTheyShow) {
    const auto loaded = [](const char* texture) { return tessaly::TSYTextureCache::GetTextureWithName(texture); };
    const char* const textures[] = {"statscreen", "RateScreen", "a_1", "a_14", "toonish_23_0", "geometric_12_inapp_0"};
    EnterLobby(player_);
    OpenStatistics(player_);
    for (const char* texture : textures) EXPECT_NE(loaded(texture), nullptr) << texture;

    CloseStatistics(player_);
    tessaly::TSYTextureCache::CleanUpTextures();
    for (const char* texture : textures) EXPECT_EQ(loaded(texture), nullptr) << texture;
}

TEST_F(Statistics, BackLeavesThemOverTheMachineThatPlaysOn) {
    EnterLobby(player_);
    OpenMachine(player_, "zel_slots_2");
    OpenStatistics(player_);
    player_.PressBack();
    player_.RunUntil("the statistics to close", [] { return !Player::TopScreen<StatsScreen>(); });
    ASSERT_TRUE(Player::TopScreen<GamePlayScreen>());

    TapMachineButton(player_, "Spin Button");
    player_.RunUntil("the spin", [] { return UserData::GetInstance().GetTotalSpins() == 322; });
    RunUntilMachineIdle(player_);
    EXPECT_EQ(player_.Coins(), player_.CoinsOnServer());
}

}  // namespace
}  // namespace vodezeri
