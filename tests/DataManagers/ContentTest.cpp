/*
 * Gives the game small JSON contents and checks what its lookups derive from them, at the edges of
 * ranges, for duplicates, for unknown names and for content that is absent or of the wrong type.
 * Each test first calls UseContent and then questions the one GameData instance, partly through
 * Ask, which runs a lookup over several arguments. Some answers also depend on the player's
 * balance or the chosen pet, which the tests set beforehand.
 */
#include "platform/Settings.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/LogWatcher.h"

namespace vodezeri {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Content : public testing::Test {
protected:
    // The answers to a question for each argument.
    template <typename Question>
    auto Ask(Question question, const std::vector<int>& arguments) {
        // The lookup's own return type becomes the element type. The call inside decltype is not
        // evaluated, so no lookup runs here.
        std::vector<decltype((game.*question)(0))> answers;
        for (const int argument : arguments) answers.push_back((game.*question)(argument));
        return answers;
    }

    GameData& game = GameData::GetInstance();
};

TEST_F(Content, DerivesLevelsFromExperience) {
    UseContent(R"({"levels":[{"id":"1","xpRequired":"0","name":"One","rewardCoins":"10"},
        {"id":"2","xpRequired":"100","name":"Two","rewardCoins":"20"},
        {"id":"3","xpRequired":"300","name":"Three","rewardCoins":"5000000000"},
        {"id":"4","xpRequired":"600","name":"Four","rewardCoins":"40"}]})");
    // A level starts exactly at its xpRequired: 99 is still level 1 and 100 is level 2. The last
    // entry only closes the list, so 600 and 9999 stay at level 3.
    EXPECT_THAT(Ask(&GameData::GetLevel, {0, 99, 100, 299, 300, 600, 9999}), ElementsAre(1, 1, 2, 2, 3, 3, 3));
    // Names go by upper limits instead: 100 still gives Two and 101 gives Three. Past the last
    // limit a fixed name is returned.
    EXPECT_THAT(Ask(&GameData::GetLevelName, {0, 100, 101, 600, 601}),
                ElementsAre("Two", "Two", "Three", "Four", "Stowaway"));
    EXPECT_THAT(Ask(&GameData::GetLevelLimit, {3, 5}), ElementsAre(300, 0));
    // The argument is an index from zero, unlike the level number above, so 2 is the third entry.
    // Its reward does not fit in 32 bits. An index outside the list gives 0.
    EXPECT_THAT(Ask(&GameData::GetLevelReward, {2, 4, -1}), ElementsAre(5'000'000'000, 0, 0));
    EXPECT_THAT(Ask(&GameData::IsLevelMax, {2, 3}), ElementsAre(false, true));
}

TEST_F(Content, WalksTheBetsAndLines) {
    UseContent(R"({"betamount":[{"id":"1","coins":"10","unlockLevel":"1","coinRequired":"5"},
        {"id":"2","coins":"50","unlockLevel":"3","coinRequired":"1000"},
        {"id":"3","coins":"100","unlockLevel":"7","coinRequired":"10000"}],
        "betline":[{"id":"1","lines":"1"},{"id":"2","lines":"9"},{"id":"3","lines":"20"}]})");
    // The default is the highest bet whose coinRequired the balance reaches. A balance of 0 is
    // below even the first entry's 5 and still gets the first bet.
    for (const auto& [balance, bet] : {std::pair(0, 10), {999, 10}, {1000, 50}, {50000, 100}}) {
        UserData::GetInstance().SetTotalCoins(balance);
        EXPECT_EQ(game.defaultBetAmount(), bet) << balance;
    }
    EXPECT_THAT(Ask(&GameData::getHighestBetAmountForCurrentLevel, {0, 6, 7}), ElementsAre(10, 50, 100));
    // These two match the unlock level exactly, whereas the highest bet above also holds between
    // levels: level 6 still has 50.
    EXPECT_THAT(Ask(&GameData::BetAmountUnlockedForLevel, {3, 4}), ElementsAre(50, 0));
    EXPECT_THAT(Ask(&GameData::shouldShowBetAmountPopUpForLevel, {7, 8}), ElementsAre(true, false));
    EXPECT_THAT(Ask(&GameData::getIndexOfAmount, {100, 11}), ElementsAre(2, 0));
    // Gives the bet after the one passed: 10 leads to 50, and 100 wraps round to 10. An unknown 11
    // also gives the first bet. The lines below follow the same rule.
    EXPECT_THAT(Ask(&GameData::GetBetAmount, {10, 100, 11}), ElementsAre(50, 10, 10));
    EXPECT_THAT(Ask(&GameData::GetBetLines, {9, 20, 2}), ElementsAre(20, 1, 1));
    // The second argument is the level. From index 1 the next bet needs level 7, so level 6 goes
    // back to 0, as does stepping past the last index.
    EXPECT_THAT((std::vector{game.getNextBetIndex(1, 7), game.getNextBetIndex(1, 6), game.getNextBetIndex(2, 99)}),
                ElementsAre(2, 0, 0));
    EXPECT_EQ(game.GetMaxBetLine(), 20);
}

TEST_F(Content, FindsWorldsAndRoundsByName) {
    // World b is listed twice on purpose: its level comes from the first entry, its limited time
    // status from the second.
    UseContent(R"({"worlds":[{"world":"a","levelRequired":"1","zelMachine":"za","dorvMachine":"da"},
        {"world":"b","levelRequired":"5","zelMachine":"zb","dorvMachine":"db","unlockStatus":"0"},
        {"world":"b","levelRequired":"9","unlockStatus":"1"}],
        "bonusPayoutsv2":[{"id":"m_round2","pick1":"1","pick2":"2","pick3":"3","pick4":"4","pick5":"5"}]})");
    EXPECT_EQ(game.GetLevelRequiredToUnlockWorld("b"), 5);
    EXPECT_EQ(game.GetLimitedTimeWorldUnlockStatus("b"), 1);
    EXPECT_EQ(game.PetNameForWorld("unknown"), "za");
    GameUtil::GetInstance().SetPetID(kDorv);
    EXPECT_EQ(game.PetNameForWorld("b"), "db");
    // Rounds count from zero, so 1 finds m_round2, while 0 looks for a first round that is not
    // listed.
    EXPECT_THAT(game.GetBonusGamePayoutsArray("m", 1), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(game.GetBonusGamePayoutsArray("m", 0), IsEmpty());
}

TEST_F(Content, FillsInAStory) {
    // The achievement is listed twice and the later feedId counts, as only f_1 has a feed.
    UseContent(R"({"achievements":[{"id":"a_1","feedId":"f_0"},{"id":"a_1","feedId":"f_1"}],
        "feeds":[{"id":"f_1","name":"N","link":"L","caption":"C","picture":"/p.png","description":
        "{player} and {player} won {0} coins on {machine}, {machine} at Level {0}: {heORshe}, {hisORher}, {himORher}"}]})");
    UserData::GetInstance().SetFirstName("P");
    UserData::GetInstance().SetGender("female");
    game.SetCoinForFeed(500);
    game.SetSlotNameForFeed("M");
    const auto story = game.GetFeed(game.GetFeedIdForAchievement("a_1"));
    // Both {player} marks are filled in, but only the first {machine}. The first {0} takes the
    // coins and the second becomes 1.
    EXPECT_EQ(story->ValueFor("description").Text(), "P and P won 500 coins on M, {machine} at Level 1: she, her, her");
    EXPECT_EQ(story->ValueFor("picture").Text(), tessaly::Settings::GetInstance().serverUrl + "/assets/p.png");
    EXPECT_TRUE(game.GetFeed("f_2")->empty());
}

TEST_F(Content, ThatIsMissingGivesNeutralValuesAndSaysSo) {
    support::LogWatcher log;
    UseContent(R"({"worlds":[],"hourlyBonus":[{}],"levels":7})");
    // Held as Coins so that lookups with different return types can be checked together.
    const std::vector<Coins> answers{game.GetLevel(5),           game.defaultBetAmount(),
                                     game.getMaxBetAmount(),     game.GetBetLines(1),
                                     game.GetMaxBetLine(),       game.GetHourlyBonusAmount(),
                                     game.GetTournamentReward(), game.GetLevelRequiredToUnlockWorld("a")};
    EXPECT_THAT(answers, testing::Each(0));
    EXPECT_EQ(game.GetWelcomeBonusAmount(), 10000);
    EXPECT_EQ(game.GetInviteViralityWeightage(), -1);
    EXPECT_TRUE(log.Saw("no table rewards"));
    EXPECT_TRUE(log.Saw("has no coins"));
}

}  // namespace
}  // namespace vodezeri
