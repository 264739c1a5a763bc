/*
 * Starts the real pawfall program for each case and judges it by its exit status, its terminal
 * output and the files in its data folder. A launch that cannot go on must end with status 1 and
 * one line on the terminal, while a game that is told to stop by a signal must end with status 0.
 * Waiting for the exit status comes before reading the terminal, so that the output is complete
 * when it is compared.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "tests/desktop/RunningGame.h"
#include "tests/support/TestNetwork.h"

namespace {

using namespace support;
using testing::HasSubstr;
namespace fs = std::filesystem;

// MatchesRegex must match the whole output, and the class [^\n] keeps the match to one line, so a
// second line of any kind fails the check even when the reason is there too.
void ExpectOneLineAndFailure(RunningGame&& game, const std::string& reason) {
    EXPECT_EQ(game.ExitStatus(), 1) << reason;
    EXPECT_THAT(game.Terminal(), testing::MatchesRegex("pawfall: [^\n]*\n"));
    EXPECT_THAT(game.Terminal(), HasSubstr(reason));
}

TEST(Launcher, ExplainsAWrongOptionInOnePlainSentence) {
    const std::pair<Words, std::string> cases[] = {
        {{"--colour"}, "--colour is not an option"},
        {{"spin", "twice"}, "spin is not an option"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--size"}, "--size needs a value"},
        {{"--setting"}, "--setting needs a value"},
        {{"--fullscreen=maybe"}, "--fullscreen takes no value"},
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT, from 480x320 to 8192x8192, not 800"},
        {{"--size", "0x600"}, "--size needs WIDTHxHEIGHT, from 480x320 to 8192x8192, not 0x600"},
        {{"--server", "ftp://example.com"},
         "--server needs an address such as http://127.0.0.1:8080, not ftp://example.com"},
        {{"--facebook-profile", "/no/such/file"},
         "--facebook-profile needs a file, and there is none at /no/such/file"},
        {{"--setting", "colour"}, "--setting needs NAME=VALUE, not colour"},
    };
    for (const auto& [arguments, sentence] : cases) {
        RunningGame game(arguments);
        EXPECT_EQ(game.ExitStatus(), 1) << sentence;
        // Equality, not a substring, so that nothing else may be printed before or after the
        // sentence.
        EXPECT_EQ(game.Terminal(), "pawfall: " + sentence + " (see --help)\n");
    }
}

TEST(Launcher, ExplainsBadInputInOneLine) {
    const std::pair<Words, const char*> cases[] = {
        {{"--setting", "colour=red"}, "no setting named colour"},
        {{"--data-dir", "/dev/null/game"}, "cannot write in the data folder /dev/null/game"},
    };
    for (const auto& [arguments, reason] : cases) ExpectOneLineAndFailure(RunningGame(arguments), reason);
    // This environment takes the place of the default offscreen one, and RunningGame unsets
    // DISPLAY, so the x11 driver has nothing to connect to.
    ExpectOneLineAndFailure(RunningGame({}, {"SDL_VIDEODRIVER=x11"}), "no display");
}

TEST(Launcher, HelpNamesWhatTheReadmeSays) {
    RunningGame help({"--help"});
    EXPECT_EQ(help.ExitStatus(), 0);
    for (const char* words : {"--facebook-profile FILE", "from 480x320 up", "$XDG_DATA_HOME/pawfall"}) {
        EXPECT_THAT(help.Terminal(), HasSubstr(words));
    }
}

TEST(Launcher, NamesAMissingPartOfTheInstallation) {
    const TempFolder folder;
    const auto install = [&](const char* file) { fs::copy(desktop::InstallFolder() / file, folder.Path()); };
    // Giving an environment drops the default, so the offscreen driver is named again.
    // LD_LIBRARY_PATH points the dynamic loader at the folder that receives the copied library.
    const Words environment{RunningGame::kOffscreen, "LD_LIBRARY_PATH=" + folder / ""};
    install("pawfall");
    install("libpawfall.so");
    ExpectOneLineAndFailure(RunningGame({}, environment, folder.Path()), "pawfall.jar");
    install("pawfall.jar");
    ExpectOneLineAndFailure(RunningGame({}, environment, folder.Path()), "pawfall.zip");
}

TEST(Launcher, RunsQuietlyWithoutASoundCardAndEndsInTheBackgroundOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        RunningGame game({"--size", "480x320"}, {RunningGame::kOffscreen, "SDL_AUDIODRIVER=none", "LC_ALL=de_DE"});
        ASSERT_TRUE(game.Starts()) << game.Terminal() << game.Log();
        // The first game must have started by now, since it is its hold on the data folder that
        // the second one has to run into.
        ExpectOneLineAndFailure(RunningGame({"--data-dir", game.DataFolder()}), "already running");

        game.Process().Signal(signal);
        EXPECT_EQ(game.ExitStatus(), 0) << game.Log();
        // Read from the settings file, so it is checked only after the game has ended and had its
        // chance to write it.
        EXPECT_TRUE(game.HasBeenInBackground());
        EXPECT_EQ(game.Terminal(), "");
    }
}

TEST(Launcher, EndsWhileARequestHangs) {
    TestNetwork network;
    // Set before the launch, so that the very first request is the one left without an answer.
    network.FailNext(TestNetwork::Fault::Hold);
    RunningGame game({"--server", network.Url() + "/", "--size", "480x320", "--verbose"});
    ASSERT_TRUE(game.RunsUntil([&] { return network.HeldCount() > 0; })) << game.Terminal();
    EXPECT_EQ(network.Requests().front().path, "/server.php");

    game.Process().Signal(SIGTERM);
    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_THAT(game.Terminal(), HasSubstr("App start loading successfully"));
    EXPECT_FALSE(fs::exists(game.DataFolder() / "server"));
}

TEST(Launcher, SetsAFullLogAside) {
    const TempFolder folder;
    // 1 << 20 is 1,048,576 bytes, which the game must take as full.
    const std::string full(1 << 20, 'x');
    folder.Write("pawfall.log", full);
    folder.Write("pawfall.log.old", "older still");
    RunningGame game({"--data-dir", folder / ""});
    ASSERT_TRUE(game.RunsUntil([&] { return folder.Read("pawfall.log").find("App start") != std::string::npos; }));
    // The full log replaces the older one instead of being added to it: "older still" may not come
    // first.
    EXPECT_THAT(folder.Read("pawfall.log.old"), testing::StartsWith(full));
    EXPECT_LT(folder.Read("pawfall.log").size(), full.size());
}

}  // namespace
