/*
 * Opens the statistics from the HUD, scrolls the achievements and closes the screen, with waits
 * where a change of screen or a scroll has to finish first.
 */
#include "tests/player/steps/StatsSteps.h"

#include "screens/stats/StatsScreen.h"
#include "tests/player/steps/LobbySteps.h"

namespace support {

using vodezeri::StatsScreen;

void OpenStatistics(Player& player) {
    TapHud(player, "star");
    player.RunUntilScreen<StatsScreen>();
}

void ShowAchievements(Player& player) {
    player.Tap(PlaceOf("statscreen/tab_achievements"));
}

void DragAchievements(Player& player, int distance) {
    // The stroke is centred on y 120: a distance of 100 runs from 70 to 170, and -100 from 170 to
    // 70.
    const float from = 120.0f - static_cast<float>(distance) / 2;
    player.Drag({240, from}, {240, from + static_cast<float>(distance)});
    player.RunUntil("the achievements to settle", [] { return !Player::TopScreen<StatsScreen>()->IsSettling(); });
}

void CloseStatistics(Player& player) {
    player.Tap(PlaceOf("statscreen/closeBtn", tessaly::kLayoutCentre + engine::Point{215, 125}));
    player.RunUntil("the statistics to close", [] { return !Player::TopScreen<StatsScreen>(); });
}

}  // namespace support
