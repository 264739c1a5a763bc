// Double or nothing after a big win, played by touches at a rigged machine.
#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "DataManagers/GameUtil.h"
#include "DataManagers/StoreKeys.h"
#include "bonusgames/doubleornothing/DoubleOrNothingScreen.h"
#include "screens/GamePlayScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/ScreenActions.h"
#include "screens/WorldSelectionScreen.h"
#include "tests/player/steps/DoubleOrNothingSteps.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using namespace vodezeri;

// A point of the card that neither a pip nor a value covers: cream face up, purple face down.
constexpr engine::Point kOnTheCard{207, 165};

// Each test starts from a machine with rigged spins, plays the card game by touch and ends by
// comparing the balance with what the outcome should have paid.
class DoubleOrNothing : public MachineTest {
protected:
    // The big win is the stake.
    DoubleOrNothingScreen& Stake() {
        // The first grid yields the win to be staked, and the second is there for the spin that
        // PlayOn makes afterwards.
        Open({kBigWinGrid, kLosingGrid});
        Spin(player_, kBigWinGrid);
        return StakeBigWin(player_);
    }

    Pixel OnTheCard() { return player_.PixelAt(player_.Look(), kOnTheCard); }

    // The card game is over, and the machine takes the next spin.
    void PlayOn(Coins gain) {
        // The flags belong to the shared GameUtil and outlive the card game's screen, so one left
        // set would still hold at the machine's next spin.
        const MachineFlowFlags& flow = GameUtil::GetInstance().flow;
        EXPECT_FALSE(GameUtil::GetInstance().doubleOrNothingOpen);
        EXPECT_FALSE(flow.bigWinPending);
        RunUntilMachineIdle(player_);
        ExpectGain(gain);
        // The losing spin shows that the machine accepts play again. It costs one more bet, so
        // after a forfeited stake the gain goes from -kBet to -2 * kBet.
        Spin(player_, kLosingGrid);
        ExpectGain(gain - kBet);
    }
};

// A right suit multiplies the pot by four, so three in a row take 1000 through 4000 and 16'000 to
// 64'000.
TEST_F(DoubleOrNothing, ThreeRightSuitsTurnTheStakeIntoSixtyFourTimesAndCashOutPaysIt) {
    static_assert(kBigWin == 1000);
    DoubleOrNothingScreen& game = Stake();
    player_.Step(30);
    player_.Screenshot("double-or-nothing-table");
    EXPECT_EQ(game.GetPot(), kBigWin);
    ExpectGain(-kBet);  // the stake is the card game's now

    const Pixel faceDown = OnTheCard();
    const engine::Point hearts = PlaceOfGuess(DoNGuess::Hearts);
    player_.Press(hearts);
    // The card is chosen while the finger is still down, because the release makes the guess and
    // starts the card turning.
    DealNext(CardType::Hearts);
    player_.Release(hearts);
    player_.Tap(PlaceOfGuess(DoNGuess::Clubs));  // ignored while the card turns
    player_.RunUntil("half a turn", [&game] { return game.GetCard().GetTurn() >= 80; });
    player_.Screenshot("double-or-nothing-flip");
    EXPECT_FALSE(OnTheCard().IsNear(faceDown, 40)) << "the card stands on its edge";
    player_.RunUntil("the card judged", [&game] { return game.GetResult() != DoNResult::None; });
    EXPECT_EQ(game.GetResult(), DoNResult::SuitRight);
    // One draw shows that the tap on Clubs during the turn dealt no card of its own.
    EXPECT_EQ(game.GetDraws(), 1);
    EXPECT_FALSE(OnTheCard().IsNear(faceDown, 40)) << "the back is hidden once the card is turned";

    EXPECT_EQ(GuessCard(player_, DoNGuess::Spades, CardType::Spades), DoNResult::SuitRight);
    EXPECT_EQ(GuessCard(player_, DoNGuess::Diamonds, CardType::Diamonds), DoNResult::SuitRight);
    EXPECT_EQ(game.GetPot(), 64'000);
    // The shown pot counts up to the real one over several frames, so the screenshot waits until
    // they agree.
    player_.RunUntil("the pot counted up", [&game] { return game.GetShownPot() == 64'000; });
    player_.Screenshot("double-or-nothing-win");
    EXPECT_EQ(store::kDoNLastCoinBalance.Get(), 64'000);

    CashOut(player_);
    PlayOn(-kBet + 64'000);
}

// A picture that matches the card's colour doubles the pot from 1000 to 2000, and the second guess
// loses it all.
TEST_F(DoubleOrNothing, AWrongGuessLosesThePotAndLeavesOnlyClose) {
    DoubleOrNothingScreen& game = Stake();
    EXPECT_EQ(GuessCard(player_, DoNGuess::DorvPicture, CardType::Diamonds), DoNResult::ColourRight);
    EXPECT_EQ(GuessCard(player_, DoNGuess::ZelPicture, CardType::Hearts), DoNResult::Lost);
    EXPECT_EQ(game.GetPot(), 0);
    // The stored value is still the 2000 from the right guess: the loss empties the pot without
    // overwriting it.
    EXPECT_EQ(store::kDoNLastCoinBalance.Get(), 2 * kBigWin);

    // Neither during the pause after the loss nor afterwards does any other button respond.
    player_.Tap(PlaceOfCashOut());
    player_.Step(DoubleOrNothingScreen::kLossFrames);
    player_.Screenshot("double-or-nothing-loss");
    for (const DoNGuess guess : {DoNGuess::ZelPicture, DoNGuess::Clubs, DoNGuess::Diamonds}) {
        player_.Tap(PlaceOfGuess(guess));
    }
    player_.Tap(PlaceOfCashOut());
    // Still two draws, so none of the taps on the guess buttons dealt a card. The check after it
    // shows that cashing out did not leave the screen either.
    EXPECT_EQ(game.GetDraws(), 2);
    ASSERT_EQ(Player::TopScreen<DoubleOrNothingScreen>(), &game);

    CloseCardGame(player_);
    PlayOn(-kBet);
}

// With no guess made, the tap on cash out leaves the card game on top. Closing then gives nothing
// back, so the gain is the bet alone and the 1000 staked is gone.
TEST_F(DoubleOrNothing, CashOutWaitsForAGuessAndClosingForfeitsTheStake) {
    DoubleOrNothingScreen& game = Stake();
    player_.Tap(PlaceOfCashOut());
    ASSERT_EQ(Player::TopScreen<DoubleOrNothingScreen>(), &game);
    CloseCardGame(player_);
    PlayOn(-kBet);
}

// The right suit has raised the pot to 4000, yet closing pays neither that nor the stake.
TEST_F(DoubleOrNothing, ClosingAfterARightGuessForfeitsThePot) {
    Stake();
    EXPECT_EQ(GuessCard(player_, DoNGuess::Clubs, CardType::Clubs), DoNResult::SuitRight);
    CloseCardGame(player_);
    PlayOn(-kBet);
}

// Only the player can give the pot up: when the game takes the table away, the pot is paid, a card that is still
// turning included.
TEST_F(DoubleOrNothing, ARestartAfterAnHourAwayPaysThePot) {
    // The right colour makes the pot 2000. Two hours in the background bring the game back in the
    // lobby, and the balance is compared once the machine is open again.
    Stake();
    EXPECT_EQ(GuessCard(player_, DoNGuess::ZelPicture, CardType::Clubs), DoNResult::ColourRight);
    player_.GoToBackground();
    player_.ReturnToForeground(std::chrono::hours(2));
    player_.RunUntilScreen<LobbyScreen>();
    DismissGreetings(player_);
    OpenMachine(player_, "zel_slots_1");
    ExpectGain(-kBet + 2 * kBigWin);
}

// The dealt card settles the outcome before its turn ends. Spades on spades makes the 1000 into
// 4000, and that is credited although the player never saw the result.
TEST_F(DoubleOrNothing, LeavingInMidTurnPaysWhatTheCardDecides) {
    const DoubleOrNothingScreen& game = Stake();
    player_.Press(PlaceOfGuess(DoNGuess::Spades));
    DealNext(CardType::Spades);
    player_.Release(PlaceOfGuess(DoNGuess::Spades));
    // If the turn were already over, the test would only measure a pot that had been judged in the
    // usual way.
    ASSERT_TRUE(game.GetCard().IsCardRevealing());
    ChangeScreen<WorldSelectionScreen>();
    player_.RunUntilScreen<WorldSelectionScreen>();
    const MachineFlowFlags& flow = GameUtil::GetInstance().flow;
    // Leaving by another screen must clear the shared flags too, or the next machine would begin
    // with a big win or a reload still pending.
    EXPECT_FALSE(flow.bigWinPending || flow.doubleOrNothingSettled || flow.reloadCoins);
    EXPECT_FALSE(GameUtil::GetInstance().doubleOrNothingOpen);
    ExpectGain(-kBet + 4 * kBigWin);
}

TEST_F(DoubleOrNothing, APotBeyondThirtyTwoBitsIsCreditedWhole) {
    // The stake is already above the signed 32-bit limit of 2'147'483'647, and doubled to
    // 6'000'000'000 it passes the unsigned one as well.
    constexpr Coins kStake = 3'000'000'000;
    Open({kLosingGrid});
    // The screen is added directly, without a winning spin, so no bet has been paid and PlayOn
    // expects the whole pot as the gain.
    tessaly::TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<DoubleOrNothingScreen>(kStake));
    player_.RunUntilScreen<DoubleOrNothingScreen>();
    EXPECT_EQ(GuessCard(player_, DoNGuess::ZelPicture, CardType::Spades), DoNResult::ColourRight);
    CashOut(player_);
    PlayOn(2 * kStake);
}

TEST(DoubleOrNothingRules, APictureWinsOnItsTeamsColourAndASuitOnlyOnItself) {
    struct Row {
        DoNGuess guess;
        std::vector<CardType> winners;
    };
    const std::vector<Row> rows{
        {DoNGuess::ZelPicture, {CardType::Clubs, CardType::Spades}},
        {DoNGuess::DorvPicture, {CardType::Hearts, CardType::Diamonds}},
        {DoNGuess::Clubs, {CardType::Clubs}},
        {DoNGuess::Spades, {CardType::Spades}},
        {DoNGuess::Hearts, {CardType::Hearts}},
        {DoNGuess::Diamonds, {CardType::Diamonds}},
    };
    for (const Row& row : rows) {
        // The number of winning suits tells the kind of guess: two for a picture, which can only
        // be right by colour, and one for a suit.
        const DoNResult right = row.winners.size() == 2 ? DoNResult::ColourRight : DoNResult::SuitRight;
        for (const CardType suit : {CardType::Clubs, CardType::Spades, CardType::Hearts, CardType::Diamonds}) {
            const bool wins = std::ranges::find(row.winners, suit) != row.winners.end();
            EXPECT_EQ(JudgeGuess(row.guess, suit), wins ? right : DoNResult::Lost)
                << static_cast<int>(row.guess) << " on " << static_cast<int>(suit);
        }
    }
}

// The arguments are the result, the pot and the balance that the pot will be added to. The pot is
// held to what the balance can still take, so that their sum does not overflow.
TEST(DoubleOrNothingRules, ThePotStopsGrowingWhereTheBalanceCouldNotTakeIt) {
    constexpr Coins kMost = std::numeric_limits<Coins>::max();
    EXPECT_EQ(PotAfter(DoNResult::ColourRight, 1000, 5), 2000);
    EXPECT_EQ(PotAfter(DoNResult::SuitRight, 1000, 5), 4000);
    EXPECT_EQ(PotAfter(DoNResult::Lost, 1000, 5), 0);
    // Four times a third of the maximum does not fit into Coins, so the limit has to be applied
    // without first computing the product.
    EXPECT_EQ(PotAfter(DoNResult::SuitRight, kMost / 3, 0), kMost);
    // Doubling gives 20, but the balance has room for only 15.
    EXPECT_EQ(PotAfter(DoNResult::ColourRight, 10, kMost - 15), 15);
    EXPECT_EQ(PotAfter(DoNResult::ColourRight, kMost, 0), kMost);
}

}  // namespace
}  // namespace quorvel
