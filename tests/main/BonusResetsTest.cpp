// The hourly and the daily bonus across what can come between taking one and
// the server hearing of it: the device offline, server errors, the end of the
// process and the game's own restart after a long time away.

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "DataManagers/GameUtil.h"
#include "popups/PopUp.h"
#include "screens/LobbyScreen.h"
#include "screens/SplashScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/ScratchCardSteps.h"

namespace vodezeri {
namespace {

using namespace support;
using namespace std::chrono_literals;
using State = ScratchCard::CardState;

// Taps the HUD's scratch button, which does something only while it shows.
bool OpensTheCard(Player& player) {
    player.Tap(PlaceOf("hud/scratch_button", tessaly::kLayoutCentre));
    player.Step(2);
    return Player::TopScreen<ScratchCard>() != nullptr;
}

// The game restarts after two hours away, and its lobby is left in each of the
// two ways that fetch no weekly tally.
struct RestartCase {
    const char* name;
    bool offlineLobby;  // the lobby loads offline; else the sunset notice is
                        // answered with Back
};

void PrintTo(const RestartCase& restart, std::ostream* stream) {
    *stream << restart.name;
}

class CardAfterARestart : public testing::TestWithParam<RestartCase> {};

TEST_P(CardAfterARestart, IsOfferedOnceItsTimeIsKnown) {
    Player player;
    EnterLobby(player);
    player.GoToBackground();
    player.ReturnToForeground(2h);
    player.RunUntilScreen<SplashScreen>();
    if (GetParam().offlineLobby) {
        player.RunUntil("the lobby", [] { return GameUtil::GetInstance().screenStage == ScreenStage::Lobby; });
        player.SetOnline(false);
        player.RunUntilScreen<LobbyScreen>();
        DismissGreetings(player);
    } else {
        RunUntilPopUp(player, PopUpId::Sunset);
        player.PressBack();
        player.Step(5);
    }
    player.Screenshot(std::string("card-after-restart-") + GetParam().name);
    ASSERT_TRUE(OpensTheCard(player)) << "no card on offer";
    EXPECT_EQ(Card().GetState(), State::ScratchingTiles);
}

INSTANTIATE_TEST_SUITE_P(BonusResets, CardAfterARestart,
                         testing::Values(RestartCase{"BackOnTheSunsetNotice", false},
                                         RestartCase{"TheLobbyLoadedOffline", true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vodezeri
