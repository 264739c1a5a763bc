/*
 * Plays whole spins through the buttons of an open machine and checks coins, texts, popups and the
 * screens that follow. Grids are rigged in Open, and the next one is chosen with StartSpin or,
 * where the game starts a spin by itself, with LandNextSpinOn beforehand. The stages of a spin are
 * awaited by FinishSpin, RunUntilPopUp and RunUntilMachineIdle, and ExpectGain then compares the
 * balances with the sum since the start. Much of the file is about order: when a win is credited
 * and what has to wait for a popup.
 */
#include <algorithm>
#include <ostream>

#include "bonusgames/PickGame.h"
#include "slotengine/machine/PWFExpandingWildsMachine.h"
#include "tests/player/steps/DoubleOrNothingSteps.h"
#include "tests/player/steps/PickGameSteps.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using testing::Contains;
using vodezeri::UserData;
using Field = SlotMachineSkinLoader::Field;

using SpinJourney = MachineTest;

// One wild under two 1s: two lines pay as it lands, five once it has filled its reel.
constexpr char kWildGrid[] = "34343 15165 7W787";
// The same shape with 2s, so that the filled reel brings five big wins instead of five small ones.
constexpr char kBigWildGrid[] = "34343 25265 7W787";
// The big win's three 2s, and a bonus symbol on three reels.
constexpr char kBigWinBonusGrid[] = "B4343 22265 78B8B";

int WildsShown() {
    // The cast is to a reference and throws on any other kind of machine, so this is only for
    // tests that open a machine with expanding wilds.
    return dynamic_cast<PWFExpandingWildsMachine&>(Machine()).CountWildsShown();
}

bool IsPickGameOpen() {
    const auto& screens = tessaly::TSYScreenManager::GetInstance().GetScreens();
    // Searches the whole stack, since the pick game need not be the top screen.
    return std::ranges::any_of(screens,
                               [](const auto& screen) { return dynamic_cast<vodezeri::PickGame*>(screen.get()); });
}

TEST_F(SpinJourney, ALossCostsTheBetAndAWinIsCreditedWhenTheReelsStop) {
    Open({kLosingGrid, kWinningGrid});
    Spin(player_, kLosingGrid);
    ExpectGain(-kBet);
    EXPECT_EQ(Machine().GetText(Field::Win), "WIN : 0");

    StartSpin(player_, kWinningGrid);
    // The second bet is gone from the device, the machine and the server as soon as the spin
    // starts, and none of the win is visible yet.
    ExpectGain(-2 * kBet);
    FinishSpin(player_, kWinningGrid);
    RunUntilMachineIdle(player_);
    // Two bets of 100 and a win of 25 leave the player 175 coins down.
    ExpectGain(-2 * kBet + kWin);
    EXPECT_EQ(Machine().GetText(Field::Win), "WIN : 25");
    EXPECT_EQ(Machine().GetText(Field::LineWin), "Line 1 pays 25");

    const UserData& user = UserData::GetInstance();
    EXPECT_EQ(user.GetXP(), xp_ + 20);
    EXPECT_EQ(user.GetTotalSpins(), 2);
    // The score and the largest win count what was won, without taking off the bets.
    EXPECT_EQ(user.GetZelScore(), kWin);
    EXPECT_EQ(user.GetMaxWIn(), kWin);
    // One stop sound for each of five reels, over two spins.
    EXPECT_EQ(player_.Log().Count("reel5.wav"), 10);
    EXPECT_THAT(player_.SoundsPlayed(), Contains(testing::MatchesRegex(".*spin_[1-7].mp3")));
}

TEST_F(SpinJourney, AQuickStopEndsSoonerOnTheSameGrid) {
    Open({kLosingGrid, kWinningGrid});
    const int start = player_.FrameCount();
    Spin(player_, kLosingGrid);
    const int fullSpin = player_.FrameCount() - start;

    StartSpin(player_, kWinningGrid);
    // A second press while the reels turn asks for the quick stop; it changes when they stop, not
    // the grid or the pay.
    TapMachineButton(player_, "Spin Button");
    FinishSpin(player_, kWinningGrid);
    EXPECT_LT(player_.FrameCount() - start - fullSpin, fullSpin / 2);
    ExpectGain(-2 * kBet + kWin);
}

TEST_F(SpinJourney, AutoSpinRunsFromALongPressUntilTheCoinsRunOut) {
    // Enough for two spins of 100 but not for a third: after one win of 25 and one loss, 75 coins
    // are left.
    start_ = 2 * kBet + 50;
    Open({kLosingGrid, kWinningGrid});
    // The long press starts the spin by itself, so its grid has to be chosen before the press.
    LandNextSpinOn(kWinningGrid);
    player_.Press(CentreOfMachineButton("Spin Button"));
    // The button is still only held after 120 frames; the next frame turns the press into auto
    // spin.
    player_.Step(120);
    EXPECT_EQ(Machine().GetState(), MachineState::Idle);
    player_.Step();
    EXPECT_TRUE(Machine().IsAutoSpin());
    EXPECT_TRUE(player_.Java().KeepsScreenOn());
    player_.Release(CentreOfMachineButton("Spin Button"));
    // Lifting the finger that began auto spin must not count as a tap, which would stop the reels
    // early.
    EXPECT_FALSE(Machine().GetReelStripSimulator().IsQuickStopRequested());

    // Auto spin goes on without input, so the second grid is set while the first spin is still
    // turning.
    LandNextSpinOn(kLosingGrid);
    FinishSpin(player_, kWinningGrid);
    player_.Step(50);
    EXPECT_EQ(Machine().GetState(), MachineState::ShowingWins) << "the won line is shown first";
    FinishSpin(player_, kLosingGrid);

    RunUntilPopUp(player_, PopUpId::OutOfCoins);
    // Running out of coins has to end auto spin and also let the screen switch off again.
    EXPECT_FALSE(Machine().IsAutoSpin());
    EXPECT_FALSE(player_.Java().KeepsScreenOn());
    ExpectGain(-2 * kBet + kWin);

    // Fewer lines are still within reach.
    player_.PressBack();
    // From 20 lines the button wraps to a single line, which costs 5 coins and fits into the 75
    // that are left.
    TapMachineButton(player_, "Line Button");
    Spin(player_, kLosingGrid);
    ExpectGain(-2 * kBet + kWin - kPerLine);
}

TEST_F(SpinJourney, APressThatAnotherScreenCoversDoesNotBecomeAutoSpin) {
    Open({kLosingGrid});
    player_.Press(CentreOfMachineButton("Spin Button"));
    Overlay([] {}, [] {});
    player_.Release(CentreOfMachineButton("Spin Button"));
    // Longer than the 121 frames that a held button needs, so a press kept alive under the other
    // screen would have started a spin by now.
    player_.Step(130);
    EXPECT_FALSE(Machine().IsAutoSpin());
    ExpectGain(0);
}

TEST_F(SpinJourney, FreeSpinsCostNothingCanBeWonAgainAndPayFourfold) {
    Open({kLosingGrid, kWinningGrid, kFreeSpinsGrid});
    Spin(player_, kFreeSpinsGrid);
    RunUntilPopUp(player_, PopUpId::FreeSpin);
    // Closing the popup starts the first free spin, so its grid has to be set first.
    LandNextSpinOn(kFreeSpinsGrid);
    player_.PressBack();

    // Two free spins are won at first. The first of them shows 1 left and wins two more, so the
    // next shows 2, then 1, then 0. Each round sets the following grid before its own spin ends.
    for (const auto& [grid, next, left] : {std::tuple{kFreeSpinsGrid, kWinningGrid, 1},
                                           {kWinningGrid, kLosingGrid, 2},
                                           {kLosingGrid, kWinningGrid, 1},
                                           {kWinningGrid, kLosingGrid, 0}}) {
        player_.RunUntil("a free spin", [] { return Machine().GetState() == MachineState::Spinning; });
        EXPECT_EQ(Machine().GetText(Field::Win), "Freespins Left: " + std::to_string(left));
        // Back must not leave the machine during free spins; the spin simply goes on.
        player_.PressBack();
        LandNextSpinOn(next);
        FinishSpin(player_, grid);
        // Free spins won again are added without a second popup to close.
        EXPECT_EQ(FrontPopUpId(), PopUpId::None);
        // Neither a bet nor a win moves the balance during free spins, so only the first spin's
        // bet shows.
        ExpectGain(-kBet);
    }
    player_.Step(10);
    EXPECT_EQ(Machine().GetText(Field::LineWin), "Line 1 pays 25 x 2");

    RunUntilPopUp(player_, PopUpId::WinAnimation);
    // The total is still held back while its popup is open and is credited after the tap.
    EXPECT_EQ(player_.Coins(), start_ - kBet);
    TapBesidePopUp();
    RunUntilMachineIdle(player_);
    // Two wins of 25, each paid four times, make 200.
    ExpectGain(-kBet + 2 * 4 * kWin);
    // Only the paid spin counts here.
    EXPECT_EQ(UserData::GetInstance().GetTotalSpins(), 1);
    EXPECT_EQ(UserData::GetInstance().GetTotalFreeSpins(), 2);

    Spin(player_, kWinningGrid);
    // The fourfold pay has ended: this win adds a single 25 to the 200, giving nine times kWin.
    ExpectGain(-2 * kBet + 9 * kWin);
}

TEST_F(SpinJourney, FreeSpinsUseTheirOwnStrips) {
    RigMachine(player_, "zel_slots_1", {kFreeSpinsGrid});
    // Strips of one symbol make every spin land the same way: the paid strips always show F on
    // three reels, and the free ones show 3, 4, 5, 6, 7.
    player_.Content().SetReels("zel_slots_1", {{10}, {3}, {10}, {4}, {10}}, {{3}, {4}, {5}, {6}, {7}});
    // No grids are passed, because rigging again here could replace the strips just set.
    Open({});
    Spin(player_, "F3F4F F3F4F F3F4F");
    player_.PressBack();
    FinishSpin(player_, "34567 34567 34567");
    RunUntilPopUp(player_, PopUpId::WinAnimation);
    player_.PressBack();
    RunUntilMachineIdle(player_);
    // The paid strips have to be back once the free spins are over.
    Spin(player_, "F3F4F F3F4F F3F4F");
}

TEST_F(SpinJourney, AWildFillsItsReelWhenThatPaysMore) {
    // A wild that would not complete a line by filling its reel, so it has to stay as it is.
    constexpr char kIdleWildGrid[] = "34343 565W5 78787";
    Open({kIdleWildGrid, kWildGrid}, "zel_slots_2");
    Spin(player_, kWildGrid);
    // The wild lies between two 1s. Filling its reel raises the paying lines from two to five, and
    // all five are credited when the spin ends.
    ExpectGain(-kBet + 5 * kWin);
    EXPECT_EQ(WildsShown(), 1);
    player_.Step(10);
    TapMachineButton(player_, "Spin Button");
    TapMachineButton(player_, "Max Line Button");
    EXPECT_EQ(Machine().GetState(), MachineState::Idle) << "the buttons wait for the wild";

    player_.Step(40);
    player_.Screenshot("machine-expanding-wild");
    StartSpin(player_, kIdleWildGrid);
    player_.Step(25);
    // The filled reel belongs to the last result and must be gone while the new spin turns.
    EXPECT_EQ(WildsShown(), 0);
    FinishSpin(player_, kIdleWildGrid);
    EXPECT_EQ(WildsShown(), 0);
    ExpectGain(-2 * kBet + 5 * kWin);
}

TEST_F(SpinJourney, NothingStartsOrLeavesWhileAnExpandedBigWinWaitsForItsPopUp) {
    Open({kBigWildGrid}, "dorv_slots_2");
    Spin(player_, kBigWildGrid);
    // The popup is timed from this frame, about 90 frames ahead, so the input after 50 frames
    // falls into the wait.
    const int completion = player_.FrameCount();
    player_.Step(50);
    TapMachineButton(player_, "Spin Button");
    TapMachineButton(player_, "Max Line Button");
    player_.PressBack();
    // Had the back button been obeyed, the player would be leaving before the big win was shown.
    EXPECT_FALSE(Player::IsChangingScreen());

    RunUntilPopUp(player_, PopUpId::WinAnimation);
    EXPECT_NEAR(player_.FrameCount() - completion, 90, 2);
    player_.PressBack();
    ExpectGain(-kBet + 5 * kBigWin);
    // Wins on a dorv machine go to the Dorv score, as those on a zel machine go to the Zel score.
    EXPECT_EQ(UserData::GetInstance().GetDorvScore(), 5 * kBigWin);
}

// At 1 coin on each of 20 lines, three 1s pay a coin short of eight times the bet, and three 2s pay eight times.
TEST_F(SpinJourney, AWinOfEightTimesTheBetIsABigWinAndOneCoinLessIsNot) {
    constexpr Coins kTotalBet = 20;
    constexpr Coins kBigWinStart = 8 * kTotalBet;
    // Rigged here and not in Open, which gets no grids below, so that nothing is rigged again
    // after the edits to the paytable.
    RigMachine(player_, "zel_slots_1", {kWinningGrid, kBigWinGrid});
    player_.Content().EditContent("tables/betamount.json", [](Json::Value& bets) { bets[0]["coins"] = 1; });
    player_.Content().EditMachineJson("zel_slots_1", "SymbolDefinition.json", [](Json::Value& definition) {
        // With 1 coin a line the pay is the win itself: 159 for three 1s and 160 for three 2s. The
        // table holds its pays as strings.
        definition["Paytable"][1]["x3"] = std::to_string(kBigWinStart - 1);
        definition["Paytable"][2]["x3"] = std::to_string(kBigWinStart);
    });
    Open({});
    ASSERT_EQ(Machine().GetText(Field::TotalBet), "20");

    Coins gain = 0;
    for (const auto& [grid, win, isBig] :
         {std::tuple{kWinningGrid, kBigWinStart - 1, false}, {kBigWinGrid, kBigWinStart, true}}) {
        SCOPED_TRACE(win);
        Spin(player_, grid);
        gain += win - kTotalBet;
        EXPECT_EQ(vodezeri::GameUtil::GetInstance().flow.bigWinPending, isBig);
        // After the first spin the gain is 139 and after the second 279, but the 160 of the big
        // win is missing from the device until its popup closes.
        EXPECT_EQ(player_.Coins(), start_ + gain - (isBig ? win : 0)) << "a big win waits for its popup";
        if (isBig) {
            RunUntilPopUp(player_, PopUpId::WinAnimation);
            TapBesidePopUp();
        }
        RunUntilMachineIdle(player_);
        EXPECT_EQ(FrontPopUpId(), PopUpId::None);
        ExpectGain(gain);
    }
}

TEST_F(SpinJourney, APickGameThatComesWithABigWinOpensOnlyOnceTheWinIsCollected) {
    Open({kBigWinBonusGrid});
    Spin(player_, kBigWinBonusGrid);
    EXPECT_FALSE(IsPickGameOpen());
    RunUntilPopUp(player_, PopUpId::WinAnimation);
    // Long enough to show that the pick game waits for the player and not merely for a delay.
    player_.Step(90);
    EXPECT_FALSE(IsPickGameOpen());

    player_.Tap({160, 60});  // collect
    RunUntilPickGameTutorial(player_);
    // The win is already credited when the tutorial of the pick game appears.
    ExpectGain(-kBet + kBigWin);
}

TEST_F(SpinJourney, APickGameThatComesWithABigWinOpensOnlyOnceTheCardGameEnds) {
    Open({kBigWinBonusGrid});
    Spin(player_, kBigWinBonusGrid);
    EXPECT_FALSE(IsPickGameOpen());
    StakeBigWin(player_);
    EXPECT_EQ(GuessCard(player_, vodezeri::DoNGuess::Clubs, vodezeri::CardType::Clubs), vodezeri::DoNResult::SuitRight);
    // A right guess does not end the card game, since the player may go on, so the pick game still
    // waits.
    EXPECT_FALSE(IsPickGameOpen());

    player_.Tap(PlaceOfCashOut());
    RunUntilPickGameTutorial(player_);
    // The right suit pays four times the stake, and cashing out credits that in place of the plain
    // win.
    ExpectGain(-kBet + 4 * kBigWin);
}

TEST_F(SpinJourney, ABigWinThatIsAlsoALevelUpKeepsBothAboveTwoToThe31) {
    start_ = 5'000'000'000;
    // One point short of the next level, so the points of a single spin cross it.
    xp_ = kLevelEnd - 1;
    Open({kBigWinGrid, kLosingGrid});
    // This many coins open the machine at 50 a line; one press wraps to 5 a line, the bet that the
    // constants assume.
    TapMachineButton(player_, "Bet Button");
    ASSERT_EQ(Machine().GetText(Field::TotalBet), "100");

    Spin(player_, kBigWinGrid);
    RunUntilPopUp(player_, PopUpId::WinAnimation);
    // The level's 777 coins are credited at once, while the big win is held back until the player
    // collects or stakes it.
    EXPECT_EQ(player_.CoinsOnServer(), start_ - kBet + kLevelReward) << "the win waits for the answer";
    player_.Step(90);
    player_.Screenshot("machine-big-win");

    player_.Tap({160, 60});  // collect
    RunUntilMachineIdle(player_);
    EXPECT_EQ(FrontPopUpId(), PopUpId::None);
    ExpectGain(-kBet + kBigWin + kLevelReward);
    // One more spin shows that the next bet is taken from a balance that already includes both
    // amounts.
    Spin(player_, kLosingGrid);
    ExpectGain(-2 * kBet + kBigWin + kLevelReward);
}

TEST_F(SpinJourney, ANewBetThatComesWithABigWinIsAnnouncedOnlyOnceTheWinIsCollected) {
    xp_ = kLevelEnd - 1;
    // Level 61 begins at 60,000 points, so the same spin that brings the big win unlocks the
    // second bet.
    player_.Content().EditContent("tables/betamount.json",
                                  [](Json::Value& bets) { bets[1]["unlockLevel"] = kLevelEnd / 1000 + 1; });
    Open({kBigWinGrid});
    Spin(player_, kBigWinGrid);
    RunUntilPopUp(player_, PopUpId::WinAnimation);
    player_.Step(90);
    EXPECT_EQ(tessaly::PopUpManager::GetInstance().count(), 1) << "the news waits behind no popup";

    player_.Tap({160, 60});  // collect
    RunUntilPopUp(player_, PopUpId::MultipleUnlocked);
    player_.PressBack();
    RunUntilMachineIdle(player_);
    ExpectGain(-kBet + kBigWin + kLevelReward);
}

TEST_F(SpinJourney, ABigWinThatBringsFreeSpinsIsCreditedAtOnceAndNotCelebratedLater) {
    constexpr char kGrid[] = "F4F43 22265 7878F";
    Open({kGrid, kLosingGrid});
    Spin(player_, kGrid);
    // Free spins follow directly, so this win cannot wait for a popup of its own and is credited
    // as the reels stop.
    ExpectGain(-kBet + kBigWin);
    LandNextSpinOn(kLosingGrid);
    player_.PressBack();
    FinishSpin(player_, kLosingGrid);
    EXPECT_EQ(FrontPopUpId(), PopUpId::None);
    // The end of a later losing spin must not bring up the earlier big win.
    EXPECT_FALSE(Machine().IsCelebrating());
}

TEST_F(SpinJourney, ABigWinDuringFreeSpinsLeavesByItselfAndIsPaidOnlyWithTheirTotal) {
    Open({kFreeSpinsGrid, kBigWinGrid, kLosingGrid});
    Spin(player_, kFreeSpinsGrid);
    LandNextSpinOn(kBigWinGrid);
    player_.PressBack();
    FinishSpin(player_, kBigWinGrid);
    RunUntilPopUp(player_, PopUpId::WinAnimation);
    // Nothing is tapped to close the popup. The next free spin starts by itself, so its grid has
    // to be ready.
    LandNextSpinOn(kLosingGrid);
    FinishSpin(player_, kLosingGrid);
    ExpectGain(-kBet);

    // This second popup shows the total of the free spins, and closing it credits four times the
    // big win.
    RunUntilPopUp(player_, PopUpId::WinAnimation);
    player_.PressBack();
    ExpectGain(-kBet + 4 * kBigWin);
}

TEST_F(SpinJourney, TheBetStepsWhileIdleAndItsLinesAreRememberedForEachMachine) {
    Open({kLosingGrid});
    TapMachineButton(player_, "Bet Button");
    // The second bet is 50 coins on each of 20 lines. Two presses then go from 20 lines to 1 and
    // to 5, which makes 250.
    EXPECT_EQ(Machine().GetText(Field::TotalBet), "1,000");
    TapMachineButton(player_, "Line Button");
    TapMachineButton(player_, "Line Button");
    EXPECT_EQ(Machine().GetText(Field::Lines), "5");

    StartSpin(player_, kLosingGrid);
    // Both presses come while the reels turn and must change nothing, so the total is still 250
    // afterwards.
    TapMachineButton(player_, "Bet Button");
    TapMachineButton(player_, "Line Button");
    FinishSpin(player_, kLosingGrid);
    EXPECT_EQ(Machine().GetText(Field::TotalBet), "250");

    Leave();
    OpenMachine(player_, "zel_slots_3");
    EXPECT_EQ(Machine().GetText(Field::Lines), "20");
    Leave();
    OpenMachine(player_, "zel_slots_1");
    // Five lines are remembered for this machine, but the bet is back at 5 a line: 5 * 5.
    EXPECT_EQ(Machine().GetText(Field::TotalBet), "25");

    LandNextSpinOn(kLosingGrid);
    // This button sets 20 lines and also starts the spin, which costs 100 and is why the grid is
    // chosen first.
    TapMachineButton(player_, "Max Line Button");
    FinishSpin(player_, kLosingGrid);
    ExpectGain(-250 - kBet);
}

struct LineSteps {
    const char* name;
    std::vector<int> table;          // the content's bet-line counts
    std::vector<std::string> shown;  // after each press, from the most lines
};

// GoogleTest finds this by its name and prints the case's name in failures instead of the raw
// bytes.
void PrintTo(const LineSteps& steps, std::ostream* out) {
    *out << steps.name;
}

// The line table holds 20 lines; the button passes over counts beyond them, and wraps to the first count it can play.
class LineButton : public MachineTest, public testing::WithParamInterface<LineSteps> {
protected:
    LineButton() {
        // Edited in the constructor, so that the table is in place before the test calls Open.
        player_.Content().EditContent("tables/betline.json", [](Json::Value& table) {
            table = Json::arrayValue;
            for (const int lines : GetParam().table) {
                Json::Value entry;
                // The table grows by one entry in each pass, so the ids run from 1.
                entry["id"] = table.size() + 1;
                entry["lines"] = lines;
                table.append(entry);
            }
        });
    }
};

// With 5, 10 and 30 the count begins at 20, wraps to 5, goes to 10, passes over 30 and is back at
// 5. With 25 and 30 no entry can be played, and each press has to leave 20 lines instead of
// searching forever.
INSTANTIATE_TEST_SUITE_P(
    Tables, LineButton,
    testing::Values(LineSteps{"Served", {1, 5, 10, 15, 20}, {"1", "5", "10", "15", "20", "1"}},
                    LineSteps{"BeyondTheLines", {1, 5, 10, 15, 20, 25, 30}, {"1", "5", "10", "15", "20", "1"}},
                    LineSteps{"LastBeyondTheLines", {5, 10, 30}, {"5", "10", "5"}},
                    LineSteps{"AllBeyondTheLines", {25, 30}, {"20", "20"}}),
    [](const auto& each) { return each.param.name; });

TEST_P(LineButton, VisitsEachPlayableCountAndWraps) {
    Open({kLosingGrid});
    // A machine opens with all 20 lines, even where the table has no such entry.
    EXPECT_EQ(Machine().GetText(Field::Lines), "20");
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < GetParam().shown.size(); ++i) {
        TapMachineButton(player_, "Line Button");
        shown.push_back(Machine().GetText(Field::Lines));
    }
    EXPECT_EQ(shown, GetParam().shown);
}

}  // namespace
}  // namespace quorvel
