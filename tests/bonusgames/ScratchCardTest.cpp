#include <gmock/gmock.h>

#include <chrono>
#include <ostream>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "screens/LobbyScreen.h"
#include "server/JsonText.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/ScratchCardSteps.h"

namespace support {
namespace {

using State = ScratchCard::CardState;
using vodezeri::Coins;

// The content's values of the four sevens.
constexpr std::array<Coins, 4> kValues{1000, 2000, 3500, 6000};
constexpr std::int64_t kSeed = 7;

class ScratchCardJourney : public testing::Test {
protected:
    void Enter() {
        EnterLobby(player_);
        before_ = player_.Coins();
    }
    // Scratches the tiles in turn, and checks that each shows its seven where the finger went.
    void ScratchTiles(const ScratchDeal& deal, const std::vector<int>& tiles) {
        for (const int tile : tiles) {
            ScratchTile(player_, tile);
            if (Card().GetExposedCount() < ScratchCard::kTilesToExpose) {
                EXPECT_EQ(KindShown(player_, player_.Look(), tile), deal.kinds[tile]) << "tile " << tile;
            }
        }
    }
    void RunUntilState(State state) {
        player_.RunUntil("the scratch card's state", [state] { return Card().GetState() == state; });
    }
    std::int64_t DailyBonusLeftOnServer() {
        player_.RunUntilQuiet();
        const Json::Value reply =
            player_.Server().Service().Call("User.getDailyPlunderTime", server::JsonArray({player_.GuestId()}));
        return reply["remainingTime"].asInt64();
    }

    Player player_;
    Coins before_ = 0;
};

// Two sevens of each of three kinds: no value is complete.
std::vector<int> LosingTiles(const ScratchDeal& deal) {
    std::vector<int> tiles;
    for (int kind = 0; kind < 3; ++kind) {
        const std::vector<int> ofKind = deal.TilesOf(kind);
        tiles.insert(tiles.end(), ofKind.begin(), ofKind.begin() + 2);
    }
    return tiles;
}

TEST_F(ScratchCardJourney, TwoCompleteValuesAreCreditedTogetherAsTheResultIsDismissed) {
    const ScratchDeal deal = DealFor(kSeed);
    ASSERT_FALSE(deal.jackpot);
    Enter();
    OpenScratchCard(player_, kSeed);
    player_.Screenshot("scratch-card-fresh");

    std::vector<int> tiles = deal.TilesOf(1);
    const std::vector<int> reds = deal.TilesOf(3);
    tiles.insert(tiles.end(), reds.begin(), reds.end());
    ScratchTiles(deal, {tiles[0], tiles[3], tiles[1]});
    player_.Screenshot("scratch-card-half");
    ScratchTiles(deal, {tiles[4], tiles[2], tiles[5]});
    EXPECT_EQ(Card().GetExposedCount(), ScratchCard::kTilesToExpose);
    EXPECT_EQ(Card().GetPot(), kValues[1] + kValues[3]);
    player_.Step(5);
    player_.Screenshot("scratch-card-matched");

    RunUntilState(State::ShowingResult);
    player_.Step(40);
    player_.Screenshot("scratch-card-win");
    player_.Tap({240, 160});
    EXPECT_EQ(Card().GetState(), State::ShowingResult);
    player_.Tap({240, 160});
    EXPECT_EQ(Card().GetState(), State::InvitingToJackpot);
    player_.Step(40);
    player_.Screenshot("scratch-card-jackpot-invitation");

    ScratchJackpotPanel(player_);
    EXPECT_EQ(player_.Coins(), before_);
    player_.Screenshot("scratch-card-no-jackpot");
    player_.Tap({240, 160});
    player_.RunUntilScreen<vodezeri::LobbyScreen>();
    EXPECT_EQ(player_.Coins(), before_ + kValues[1] + kValues[3]);
    EXPECT_EQ(player_.CoinsOnServer(), player_.Coins());
    EXPECT_GT(DailyBonusLeftOnServer(), vodezeri::kDailyBonusSeconds - 60);
    EXPECT_GT(vodezeri::GameUtil::GetInstance().getTimeRemainingForDailyBonus(), 0);
}

// The hole opens under the finger: where a stroke passed, the card looks as it does with the mask gone.
TEST_F(ScratchCardJourney, ALosingCardInvitesToTheJackpotAndPaysNothing) {
    const ScratchDeal deal = DealFor(kSeed);
    const std::vector<int> tiles = LosingTiles(deal);
    Enter();
    OpenScratchCard(player_, kSeed);
    ScratchTiles(deal, {tiles.begin(), tiles.end() - 1});
    const Picture scratched = player_.Look();
    ScratchTile(player_, tiles.back());
    const Picture bare = player_.Look();
    const engine::Point stroke = CentreOfTile(tiles.front());
    EXPECT_TRUE(player_.PixelAt(scratched, stroke).IsNear(player_.PixelAt(bare, stroke), 8));
    const engine::Point beside = stroke + engine::Point{0, 19};
    EXPECT_FALSE(player_.PixelAt(scratched, beside).IsNear(player_.PixelAt(bare, beside), 8));

    // Six are all that a card opens.
    ScratchTile(player_, deal.TilesOf(3).front());
    EXPECT_EQ(Card().GetExposedCount(), ScratchCard::kTilesToExpose);

    RunUntilState(State::InvitingToJackpot);
    EXPECT_EQ(Card().GetPot(), 0);
    ScratchJackpotPanel(player_);
    player_.Screenshot("scratch-card-lost");
    player_.Tap({240, 160});
    player_.RunUntilScreen<vodezeri::LobbyScreen>();
    EXPECT_EQ(player_.Coins(), before_);
    EXPECT_EQ(player_.CoinsOnServer(), before_);
}

TEST_F(ScratchCardJourney, AJackpotCardPaysAMillionBesideTheTiles) {
    const std::int64_t seed = FindJackpotSeed(1);
    const ScratchDeal deal = DealFor(seed);
    Enter();
    OpenScratchCard(player_, seed);
    EXPECT_TRUE(Card().HasJackpot());
    ScratchTiles(deal, LosingTiles(deal));
    RunUntilState(State::InvitingToJackpot);
    ScratchJackpotPanel(player_);
    player_.Step(40);
    player_.Screenshot("scratch-card-jackpot");
    player_.Tap({240, 160});
    player_.RunUntilScreen<vodezeri::LobbyScreen>();
    EXPECT_EQ(player_.Coins(), before_ + ScratchCard::kJackpot);
    EXPECT_EQ(player_.CoinsOnServer(), player_.Coins());
}

// Missing values fall back to the card's own, and Back forfeits a win that the daily bonus has already paid for.
TEST_F(ScratchCardJourney, BackLeavesWithoutCreditingAndTheDayIsSpent) {
    player_.Content().EditContent("tables/mobileScratcherValues.json", [](Json::Value& values) { values.resize(2); });
    const ScratchDeal deal = DealFor(kSeed);
    Enter();
    OpenScratchCard(player_, kSeed);
    std::vector<int> tiles = deal.TilesOf(3);
    tiles.push_back(deal.TilesOf(0).front());
    tiles.push_back(deal.TilesOf(1).front());
    tiles.push_back(deal.TilesOf(2).front());
    ScratchTiles(deal, tiles);
    EXPECT_EQ(Card().GetPot(), 3000);

    RunUntilState(State::ShowingResult);
    player_.PressBack();
    player_.RunUntilScreen<vodezeri::LobbyScreen>();
    EXPECT_EQ(player_.Coins(), before_);
    EXPECT_EQ(player_.CoinsOnServer(), before_);
    EXPECT_GT(DailyBonusLeftOnServer(), 0);
}

// A jackpot makes the player a millionaire, whose achievement the reset pays as well, since no popup has shown it.
constexpr Coins kMillionairesAchievement = 1000;

// The game takes a card away when it restarts after an hour away. Once the daily bonus is spent the card pays all that
// it holds then, a jackpot still under the panel included; only the player's own Back gives a win up.
struct RestartCase {
    const char* name;
    bool jackpot;  // a jackpot card with no complete value, else one with two
    State state;   // where the card stands as the game goes to the background
    bool back;     // the player has pressed Back on it first
    Coins credited;
};

void PrintTo(const RestartCase& restart, std::ostream* stream) {
    *stream << restart.name;
}

class ScratchCardRestart : public ScratchCardJourney, public testing::WithParamInterface<RestartCase> {};

TEST_P(ScratchCardRestart, PaysTheCardUnlessThePlayerGaveItUp) {
    const RestartCase& restart = GetParam();
    const std::int64_t seed = restart.jackpot ? FindJackpotSeed(1) : kSeed;
    const ScratchDeal deal = DealFor(seed);
    Enter();
    OpenScratchCard(player_, seed);
    std::vector<int> tiles = restart.jackpot ? LosingTiles(deal) : deal.TilesOf(1);
    if (!restart.jackpot) {
        const std::vector<int> reds = deal.TilesOf(3);
        tiles.insert(tiles.end(), reds.begin(), reds.end());
    }
    ScratchTiles(deal, tiles);
    RunUntilState(restart.state);
    if (restart.back) {
        player_.PressBack();
        player_.RunUntilScreen<vodezeri::LobbyScreen>();
    }

    player_.GoToBackground();
    player_.ReturnToForeground(std::chrono::hours(2));
    player_.RunUntilScreen<vodezeri::LobbyScreen>();
    DismissGreetings(player_);
    EXPECT_EQ(player_.Coins(), before_ + restart.credited);
    EXPECT_EQ(player_.CoinsOnServer(), player_.Coins());
    EXPECT_GT(DailyBonusLeftOnServer(), 0);
}

INSTANTIATE_TEST_SUITE_P(ScratchCardJourney, ScratchCardRestart,
                         testing::Values(RestartCase{"TheWinShown", false, State::ShowingResult, false,
                                                     kValues[1] + kValues[3]},
                                         RestartCase{"TheJackpotPanelUnscratched", true, State::InvitingToJackpot,
                                                     false, ScratchCard::kJackpot + kMillionairesAchievement},
                                         RestartCase{"BackOnTheWin", false, State::ShowingResult, true, 0}),
                         testing::PrintToStringParamName());

// The mask is made again in the new context, with what had been scratched.
TEST_F(ScratchCardJourney, ScratchedTilesStayOpenWhenTheContextIsLost) {
    const ScratchDeal deal = DealFor(kSeed);
    Enter();
    OpenScratchCard(player_, kSeed);
    ScratchTiles(deal, {0});
    const Picture before = player_.Look();
    player_.LoseContext();
    const Picture after = player_.Look();
    EXPECT_EQ(KindShown(player_, after, 0), deal.kinds[0]);
    EXPECT_EQ(KindShown(player_, after, 1), -1);
    EXPECT_LT(after.CountDifferences(before), after.Width() * after.Height() / 100);
}

// A card that is not free only counts down, and "Syncing" stands in until the server has told the time.
TEST_F(ScratchCardJourney, ACardThatIsNotFreeShowsTheTimeLeftAndCloses) {
    Enter();
    auto& utilities = vodezeri::GameUtil::GetInstance();
    utilities.dailyBonusDataReceived = false;
    tessaly::TSYScreenManager::GetInstance().AddScreen(engine::MakeRef<ScratchCard>(false));
    player_.RunUntilScreen<ScratchCard>();
    EXPECT_EQ(Card().GetState(), State::WaitingForNextPlay);
    const Picture syncing = player_.Screenshot("scratch-card-not-free");

    utilities.SetDailyBonusRemaining(3600);
    utilities.dailyBonusDataReceived = true;
    const engine::Point time{240, 263};
    EXPECT_FALSE(player_.PixelAt(player_.Look(), time).IsNear(player_.PixelAt(syncing, time), 8));

    player_.Tap({344, 288});
    player_.RunUntilScreen<vodezeri::LobbyScreen>();
    EXPECT_EQ(player_.Coins(), before_);
}

// The distance is Euclidean, and a tile is exposed up to the radius itself.
TEST(ScratchCardRules, ATouchExposesATileWithinTheRadiusOfItsCentre) {
    EXPECT_FLOAT_EQ(ScratchCard::CalculateDistance(272, 239, 275, 235), 5);
    EXPECT_FLOAT_EQ(ScratchCard::CalculateDistance(275, 235, 272, 239), 5);
    EXPECT_TRUE(ScratchCard::IsTileExposed(272, 239, 5, 275, 235));
    EXPECT_FALSE(ScratchCard::IsTileExposed(272, 239, 4.9f, 275, 235));
}

}  // namespace
}  // namespace support
