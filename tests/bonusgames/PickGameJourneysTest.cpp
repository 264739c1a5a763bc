/*
 * Plays the three pick games from the bonus spin to the machine's next spin. One suite sets the
 * payouts, so that the credited sum is known in advance. The other takes the real game data and
 * both teams' machines, looks up a winning and an empty pick as it goes, and keeps screenshots of
 * the stages.
 */
#include "DataManagers/GameUtil.h"
#include "tests/bonusgames/PickGameTest.h"

namespace quorvel {
namespace {

using vodezeri::FrontPopUpId;
using vodezeri::kPicks;

class PickGameJourney : public PickGameTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(EachGame, PickGameJourney, testing::Values("zel_slots_1", "zel_slots_2", "zel_slots_3"));

// All picks of a round pay the same, so it does not matter which are tapped: 10 + 20 + 30 gives 60
// times the bet per line.
TEST_P(PickGameJourney, ThreeWinsCreditTheirSumTimesTheBetPerLine) {
    OpenPickGame(GetParam(), {kTens, kTwenties, kThirties});
    TapTutorialReady(player_);
    for (const int pick : {0, 4, 2}) MakePick(player_, pick);
    ASSERT_EQ(FrontPopUpId(), PopUpId::SwashbucklingResult);
    // Rounds count from 0, so this is the third.
    EXPECT_EQ(PickGame().Round(), 2);
    EXPECT_EQ(PickGame().Total(), 60 * kPerLine);
    ContinueAndPlayOn(60 * kPerLine);
}

// The empty second round ends the game at round 1 with the first round's 10. The thirties of the
// third round are never reached.
TEST_P(PickGameJourney, AnEmptyPickEndsTheGameWithWhatWasWon) {
    OpenPickGame(GetParam(), {kTens, kEmpty, kThirties});
    TapTutorialReady(player_);
    MakePick(player_, 1);
    MakePick(player_, 3);
    ASSERT_EQ(FrontPopUpId(), PopUpId::SwashbucklingResult);
    EXPECT_EQ(PickGame().Round(), 1);
    EXPECT_TRUE(PickGame().IsGameOver());
    EXPECT_EQ(PickGame().Message(), "game over!");
    ContinueAndPlayOn(10 * kPerLine);
}

// The game data lacks the machine's rounds: every pick is empty, and the game still ends.
TEST_P(PickGameJourney, WithoutPayoutsTheFirstPickEndsTheGame) {
    OpenPickGame(GetParam(), {});
    TapTutorialReady(player_);
    MakePick(player_, 2);
    ASSERT_EQ(FrontPopUpId(), PopUpId::SwashbucklingResult);
    EXPECT_EQ(PickGame().Total(), 0);
    ContinueAndPlayOn(0);
}

// Each team's look of each game, with the real payouts: the first round always wins, and the second has an empty pick.
class PickGameLooks : public PickGameTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(EachGameAndTeam, PickGameLooks,
                         testing::Values("zel_slots_1", "dorv_slots_1", "zel_slots_2", "dorv_slots_2", "zel_slots_3",
                                         "dorv_slots_3"));

// The real payouts may change, so the test asks the game which picks win or are empty instead of
// naming them.
TEST_P(PickGameLooks, PlayTheRealPayouts) {
    const std::string machine = GetParam();
    OpenPickGame(machine);
    player_.Screenshot(machine + "-tutorial");
    TapTutorialReady(player_);
    player_.Step(30);
    player_.Screenshot(machine + "-round");
    const int winner = WinningPick();
    // Read before the tap, because the picks later carry the second round's payouts.
    const Coins won = PickGame().PickAt(winner).getWinAmount();
    player_.Tap(PickGame().PickAt(winner).GetTouchCentre());
    player_.RunUntil("the win", [] { return PickGame().Total() > 0; });
    player_.Step(10);
    player_.Screenshot(machine + "-win");
    player_.Step(60);
    player_.Screenshot(machine + "-reveal");
    // The round number alone is not enough: the next pick is ignored unless the game takes picks
    // again.
    player_.RunUntil("the second round", [] { return PickGame().Round() == 1 && PickGame().TakesPicks(); });
    // A negative index means that the round has no empty pick, and the next line could not tap
    // one.
    ASSERT_GE(EmptyPick(), 0);
    MakePick(player_, EmptyPick());
    player_.Screenshot(machine + "-result");
    EXPECT_EQ(PickGame().Total(), won);
    ContinueAndPlayOn(won);
}

}  // namespace
}  // namespace quorvel
