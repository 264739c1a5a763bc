/*
 * Follows the rating prompt from the lobby and from the options, and the free coins overlay
 * through each way of closing it. Stored session counts decide or record when an overlay appears,
 * so the tests set them directly and read them back. Whether the player was sent to the store is
 * judged by the list of opened links.
 */
#include <gmock/gmock.h>

#include <optional>

#include "DataManagers/StoreKeys.h"
#include "engine/core/Ref.h"
#include "platform/Settings.h"
#include "screens/LobbyScreen.h"
#include "screens/ScreenActions.h"
#include "screens/WorldSelectionScreen.h"
#include "screens/overlays/EarnFreeCoinsScreen.h"
#include "screens/overlays/OptionScreen.h"
#include "screens/overlays/RateScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/OverlaySteps.h"

namespace vodezeri {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// Makes one lobby visit by leaving for a team's worlds and coming back. It returns as soon as the
// lobby is on top, so callers deal with the greetings before they go on.
void VisitTheLobbyAgain(Player& player) {
    ChooseTeam(player, "zel");
    TapHome(player);
    player.RunUntilScreen<LobbyScreen>();
}

// The lobby asks on every third visit, until the player has rated.
TEST(RateScreen, TheLobbyAsksUntilThePlayerRatesAndOnlyAReleaseOnTheButtonRates) {
    Player player;
    EnterLobby(player);
    VisitTheLobbyAgain(player);
    DismissGreetings(player);
    ChooseTeam(player, "zel");
    // Set by hand so that the next visit asks, whatever the visits so far have counted; the 0
    // below shows that asking starts the count over.
    store::kRateSessionCount.Set(7);
    TapHome(player);
    GreetUntilOverlay<RateScreen>(player);
    EXPECT_EQ(store::kRateSessionCount.Get(), 0);
    player.Screenshot("rate");

    // The press lands on the button but the release does not, so neither a link nor the rated flag
    // may follow.
    player.Press(place::kRateNow);
    player.Release({240, 300});
    player.Step();
    EXPECT_THAT(player.Java().OpenedLinks(), IsEmpty());
    EXPECT_FALSE(store::kPlayerHasRatedGame.Get());

    player.Tap(place::kRateNow);
    player.RunUntilScreen<LobbyScreen>();
    EXPECT_THAT(player.Java().OpenedLinks(), ElementsAre(tessaly::Settings::GetInstance().storePageUrl));
    EXPECT_TRUE(store::kPlayerHasRatedGame.Get());
    // Three visits make a full round of the count, so a lobby that ignored the rating would ask
    // again during them.
    for (int visit = 0; visit < 3; ++visit) {
        VisitTheLobbyAgain(player);
        DismissGreetings(player);
    }
    EXPECT_THAT(player.Java().OpenedLinks(), ElementsAre(tessaly::Settings::GetInstance().storePageUrl));
    ChooseTeam(player, "dorv");
}

TEST(RateScreen, OpensFromTheOptionsAndClosesAsSoonAsItsCloseButtonIsTouched) {
    Player player;
    EnterLobby(player);
    OpenOptions(player);
    player.Tap(place::kRateButton);
    player.RunUntilScreen<RateScreen>();
    player.Step();
    // The lobby and the rating screen make two, so the options have gone rather than stayed
    // underneath.
    EXPECT_EQ(tessaly::TSYScreenManager::GetInstance().GetScreens().size(), 2u);

    // The lobby is checked before the release, which shows that the press alone closes the screen.
    player.Press(place::kRateClose);
    EXPECT_TRUE(Player::TopScreen<LobbyScreen>());
    player.Release(place::kRateClose);
    EXPECT_THAT(player.Java().OpenedLinks(), IsEmpty());
    ChooseTeam(player, "zel");
}

TEST(EarnFreeCoinsScreen, ClosesByEitherButtonOrBack) {
    Player player;
    EnterLobby(player);
    constexpr engine::Point kClose{420, 285};
    constexpr engine::Point kStartEarning{240, 64};
    // The empty optional stands for the Back key.
    for (const std::optional<engine::Point> button :
         {std::optional(kClose), std::optional(kStartEarning), std::optional<engine::Point>()}) {
        // Set anew in each round; otherwise the 0 left by the round before would satisfy the check
        // below.
        store::kLobbySessionCount.Set(5);
        PushOverlay<EarnFreeCoinsScreen>();
        player.RunUntilScreen<EarnFreeCoinsScreen>();
        EXPECT_EQ(store::kLobbySessionCount.Get(), 0);
        if (button) {
            player.Tap(*button);
        } else {
            player.Screenshot("earn-free-coins");
            player.PressBack();
        }
        player.RunUntilScreen<LobbyScreen>();
    }
}

}  // namespace
}  // namespace vodezeri
