/*
 * Drives the game in a real X window through a virtual display: a click, hiding and showing the
 * window, then quitting by keyboard.
 */
#include <gmock/gmock.h>

#include "tests/desktop/VirtualDisplay.h"

namespace {

using namespace support;

TEST(RealWindow, TakesTheMouseGoesToTheBackgroundWhileHiddenAndQuitsThroughEscape) {
    const VirtualDisplay display;
    RunningGame game({"--size", "480x320"}, {display.Variable(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(game.Starts()) << game.Terminal() << game.Log();
    const std::string window = display.WindowOf("pawfall");
    ASSERT_THAT(display.Do({"getwindowgeometry", window}), testing::Contains("  Geometry: 480x320"));

    // Where a new player's welcome popup will have its button.
    ASSERT_TRUE(game.RunsUntil([&] {
        // The click is repeated at each poll, because the popup may not be there yet when the
        // first one lands.
        display.Do({"mousemove", "--window", window, "240", "255", "click", "1"});
        return game.HasLogged("Playing effect Click.wav");
    })) << game.Log();

    display.Do({"windowunmap", "--sync", window});
    ASSERT_TRUE(game.RunsUntil([&] { return game.HasBeenInBackground(); }));
    display.Do({"windowmap", "--sync", window});

    ASSERT_TRUE(WaitUntil([&] {
        // Looked up afresh at each try: Escape goes to the game until its dialog appears, and from
        // then on Return goes to the dialog.
        const std::string dialog = display.WindowOf("pawfall-dialog");
        display.Do(dialog.empty() ? Words{"windowfocus", window, "key", "Escape"}
                                  : Words{"windowfocus", dialog, "key", "Return"});
        return game.Process().Poll();
    })) << game.Log();
    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_EQ(game.Terminal(), "");
}

}  // namespace
