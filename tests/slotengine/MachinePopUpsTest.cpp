// The machine among popups, rewards from elsewhere and the ways of leaving it.
#include <algorithm>
#include <string>
#include <vector>

#include "DataManagers/requests/JsonView.h"
#include "platform/analytics/TSYInHouseAnalytics.h"
#include "popups/prompts/ConnectionLostPopUp.h"
#include "popups/prompts/FBLoginPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "popups/rewards/IncentivesPopUp.h"
#include "screens/LobbyScreen.h"
#include "screens/ScreenActions.h"
#include "screens/WorldSelectionScreen.h"
#include "screens/hud/HUD.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using namespace vodezeri;

// Four 1s in a row, which this machine counts as the achievement "a_4".
constexpr char kFourInARow[] = "34343 11115 78787";
constexpr Coins kFourInARowPay = 30;
constexpr engine::Point kAchievementCollect{305, 120};

class MachinePopUps : public MachineTest {
protected:
    static constexpr Coins kAchievementReward = 1000;

    static int QueuedPopUps() { return tessaly::PopUpManager::GetInstance().count(); }

    // Before Open: the machine pays for four of a kind too, and no achievement is won yet.
    void RigFourOfAKind(const std::vector<std::string>& grids) {
        hasEveryAchievement_ = false;
        RigMachine(player_, "zel_slots_1", grids);
        player_.Content().EditMachineJson("zel_slots_1", "SymbolDefinition.json", [](Json::Value& definition) {
            definition["Paytable"][1]["x4"] = std::to_string(kFourInARowPay);
            definition["Paytable"][2]["x4"] = std::to_string(kFourInARowPay * kBigWinPay);
        });
    }

    // Collects each achievement's popup by its button as it comes, until the machine is idle with every save answered
    // and nothing in front. The names that the popups showed, in their order.
    std::vector<std::string> CollectAchievements() {
        std::vector<std::string> shown;
        for (;;) {
            player_.RunUntil("an achievement or a quiet machine", [] {
                const bool quiet = Machine().GetState() == MachineState::Idle && QueuedPopUps() == 0 &&
                                   !UserData::GetInstance().IsSaving();
                return (quiet || FrontPopUpId() == PopUpId::AchievementUnlocked) && !Player::IsChangingScreen();
            });
            if (FrontPopUpId() != PopUpId::AchievementUnlocked) return shown;
            RunUntilPopUp(player_, PopUpId::AchievementUnlocked);
            const auto* popUp =
                dynamic_cast<AchievementUnlockedPopUp*>(tessaly::PopUpManager::GetInstance().GetFrontPopUp());
            shown.push_back(popUp->GetAchievement());
            player_.Tap(kAchievementCollect);
        }
    }

    // The awards of an achievement's reward that reached the server.
    int AchievementAwards() {
        player_.RunUntilQuiet();
        int awards = 0;
        for (const auto& request : player_.Network().Requests("User.addCoin")) {
            const Json::Value params = ParseJson(request.body)["params"];
            awards += !request.Failed() && params[1].asInt64() == kAchievementReward;
        }
        return awards;
    }

    // As any screen or popup may do, whatever the machine is at.
    void ForceOut() {
        ChangeScreen<WorldSelectionScreen>();
        player_.RunUntilScreen<WorldSelectionScreen>();
        const MachineFlowFlags& flow = GameUtil::GetInstance().flow;
        EXPECT_FALSE(flow.freeSpinsRunning || flow.bigWinPending || flow.doubleOrNothingSettled);
        EXPECT_FALSE(HUD::GetInstance().IsFreeSpinActive());
        EXPECT_EQ(QueuedPopUps(), 0);
    }
};

TEST_F(MachinePopUps, RewardsThatArriveDuringASpinOrACelebrationAreKept) {
    Open({kWinningGrid, kBigWinGrid});
    StartSpin(player_, kWinningGrid);
    UserData::GetInstance().AddCoins(3);
    FinishSpin(player_, kWinningGrid);
    RunUntilMachineIdle(player_);

    Spin(player_, kBigWinGrid);
    UserData::GetInstance().AddCoins(4000);
    GameUtil::GetInstance().flow.reloadCoins = true;
    player_.Step();
    player_.PressBack();
    ExpectGain(-2 * kBet + kWin + kBigWin + 4003);
}

TEST_F(MachinePopUps, ALevelAndAnAchievementEachHoldTheSpinAndPayOnce) {
    xp_ = kLevelEnd - 1;
    RigFourOfAKind({kFourInARow});
    Open({});
    Spin(player_, kFourInARow);
    player_.RunUntil("both popups", [] { return QueuedPopUps() == 2; });
    EXPECT_TRUE(UserData::GetInstance().IsAchieved("a_4"));

    for (const PopUpId id : {PopUpId::LevelUnlocked, PopUpId::AchievementUnlocked}) {
        RunUntilPopUp(player_, id);
        RunUntilMachineIdle(player_);
        Machine().SpinButtonAction();
        EXPECT_EQ(Machine().GetState(), MachineState::WaitingForPopUp);
        player_.PressBack();
    }
    RunUntilMachineIdle(player_);
    ExpectGain(-kBet + kFourInARowPay * kPerLine + kLevelReward + kAchievementReward);
}

TEST_F(MachinePopUps, TwoAchievementsOfOneSpinShowAPopUpEachAndPayOnceEach) {
    // The spin's win makes the player a millionaire ("a_14") with four in a row ("a_4").
    start_ = 1'000'000 + kBet - kFourInARowPay * kPerLine;
    RigFourOfAKind({kFourInARow, kLosingGrid});
    Open({});
    Spin(player_, kFourInARow);
    EXPECT_THAT(CollectAchievements(), testing::ElementsAre("a_14", "a_4"));
    Spin(player_, kLosingGrid);
    EXPECT_THAT(CollectAchievements(), testing::IsEmpty());
    EXPECT_EQ(AchievementAwards(), 2);
    ExpectGain(-2 * kBet + kFourInARowPay * kPerLine + 2 * kAchievementReward);
}

TEST_F(MachinePopUps, AnAchievementThatOnlyALaterSaveGetsToTheServerShowsOnceAndPaysOnce) {
    RigFourOfAKind({kFourInARow, kLosingGrid});
    Open({});
    player_.SetOnline(false);
    Spin(player_, kFourInARow);
    EXPECT_THAT(CollectAchievements(), testing::IsEmpty()) << "the server does not have it yet";

    player_.SetOnline(true);
    Spin(player_, kLosingGrid);  // its report is confirmed, and what the server lacks follows
    EXPECT_THAT(CollectAchievements(), testing::ElementsAre("a_4"));
    Spin(player_, kLosingGrid);
    EXPECT_THAT(CollectAchievements(), testing::IsEmpty());
    EXPECT_EQ(AchievementAwards(), 1);
    ExpectGain(-3 * kBet + kFourInARowPay * kPerLine + kAchievementReward);
}

// Offline, a spin makes the player a millionaire ("a_14") with four in a row ("a_4") and a level. Neither achievement
// can be shown before the server has it.
class AchievementsNotShownYet : public MachinePopUps, public testing::WithParamInterface<bool> {
protected:
    static constexpr engine::Point kLevelUpCollect{240, 86};
    static constexpr engine::Point kFacebookLogIn{240, 64};

    AchievementsNotShownYet() {
        start_ = 1'000'000 + kBet - kFourInARowPay * kPerLine;
        xp_ = kLevelEnd - 1;
        RigFourOfAKind({kFourInARow});
        Open({});
        player_.SetOnline(false);
        Spin(player_, kFourInARow);
        RunUntilPopUp(player_, PopUpId::LevelUnlocked);
        booked_ = player_.Coins();
        player_.SetOnline(true);
    }

    Coins booked_ = 0;  // the spin's win and the level's reward
};

TEST_P(AchievementsNotShownYet, ArePaidOnceByAReset) {
    const bool isFacebookSignIn = GetParam();
    if (isFacebookSignIn) {
        player_.Java().GiveFacebookProfile();
        player_.Tap(kLevelUpCollect);  // and share, which asks a guest to sign in
        RunUntilPopUp(player_, PopUpId::FBLogin);
        player_.Tap(kFacebookLogIn);
    } else {
        player_.GoToBackground();
        player_.ReturnToForeground(std::chrono::hours(2));
    }
    player_.RunUntilScreen<LobbyScreen>();
    EXPECT_EQ(GameUtil::GetInstance().IsFBLogin(), isFacebookSignIn);
    EXPECT_EQ(player_.Coins(), booked_ + 2 * kAchievementReward);
    EXPECT_EQ(player_.CoinsOnServer(), booked_ + 2 * kAchievementReward);
    EXPECT_EQ(AchievementAwards(), 2);
    DismissGreetings(player_);
    OpenMachine(player_, "zel_slots_1");
    EXPECT_EQ(QueuedPopUps(), 0);
}

INSTANTIATE_TEST_SUITE_P(AfterAnHourAwayOrAFacebookSignIn, AchievementsNotShownYet, testing::Bool());

TEST_F(MachinePopUps, LevelsGainedInOneSpinEachPayTheirRewardInOrderUnderOnePopUp) {
    // The spin's 10 points lead from level 60 past 61 and 62 to 63. The reward for reaching a level stands in the row
    // of that index.
    struct Level {
        int number;
        int xpRequired;
        Coins reward;
    };
    const std::vector<Level> gained{{61, xp_ + 2, 11}, {62, xp_ + 5, 222}, {63, xp_ + 10, 3333}};
    player_.Content().EditContent("tables/levels.json", [&gained](Json::Value& levels) {
        for (const Level& level : gained) {
            levels[level.number - 1]["xpRequired"] = level.xpRequired;
            levels[level.number]["rewardCoins"] = Json::Int64{level.reward};
        }
    });
    Open({kLosingGrid});
    const std::size_t requestsBefore = player_.Network().Requests("User.addCoin").size();
    Spin(player_, kLosingGrid);
    EXPECT_EQ(UserData::GetInstance().GetLevel(), 63);
    EXPECT_EQ(QueuedPopUps(), 1);

    RunUntilPopUp(player_, PopUpId::LevelUnlocked);
    player_.PressBack();
    RunUntilMachineIdle(player_);
    EXPECT_EQ(QueuedPopUps(), 0);
    player_.RunUntilQuiet();
    std::vector<Coins> rewards;
    const auto requests = player_.Network().Requests("User.addCoin");
    for (auto request = requests.begin() + static_cast<std::ptrdiff_t>(requestsBefore); request != requests.end();
         ++request) {
        rewards.push_back(ParseJson(request->body)["params"][1].asInt64());
    }
    EXPECT_THAT(rewards, testing::ElementsAre(11, 222, 3333));
    ExpectGain(-kBet + 11 + 222 + 3333);
}

// The level table comes from the server, so however far apart its ids are, a level-up's work follows its rows. Here
// one level is gained, whose reward stands at no index of the table, and the achievements of the levels passed on the
// way are granted.
TEST_F(MachinePopUps, ALevelTableWhoseIdsJumpCostsAsManySavesAndEventsAsItHasLevelsGained) {
    constexpr int kJump = 2000;
    player_.Content().EditContent("tables/levels.json", [](Json::Value& levels) {
        for (Json::ArrayIndex i = 0; i < levels.size(); ++i) levels[i]["id"] = 1 + kJump * static_cast<int>(i);
    });
    xp_ = 999;
    hasEveryAchievement_ = false;
    Open({kLosingGrid});
    ASSERT_EQ(UserData::GetInstance().GetLevel(), 1);
    const auto levelUpEvents = [] {
        const auto events = tessaly::TSYInHouseAnalytics::GetInStance().getQueueData();
        return std::count_if(events.begin(), events.end(),
                             [](const std::string& event) { return event.find("level_up_bonus") != event.npos; });
    };
    const std::size_t saves = player_.Network().Requests("User.addCoin").size();
    const auto events = levelUpEvents();

    Spin(player_, kLosingGrid);
    EXPECT_EQ(UserData::GetInstance().GetLevel(), 1 + kJump);
    for (const char* passed : {"a_9", "a_10", "a_11", "a_12", "a_13"}) {
        EXPECT_TRUE(UserData::GetInstance().IsAchieved(passed)) << passed;
    }
    EXPECT_EQ(levelUpEvents() - events, 1);
    player_.RunUntilQuiet();
    EXPECT_EQ(player_.Network().Requests("User.addCoin").size(), saves) << "a reward of 0 is saved";
    ExpectGain(-kBet);
}

TEST_F(MachinePopUps, AFreeSpinThatAPopUpHoldsBackIsNotCountedOff) {
    Open({kFreeSpinsGrid, kLosingGrid});
    Spin(player_, kFreeSpinsGrid);
    QueuePopUp<FBLoginPopUp>();
    player_.PressBack();
    player_.Step(60);
    EXPECT_EQ(Machine().GetState(), MachineState::WaitingForPopUp);
    EXPECT_EQ(Machine().GetFreeSpinCount(), kFreeSpinsWon);

    LandNextSpinOn(kLosingGrid);
    player_.PressBack();
    FinishSpin(player_, kLosingGrid);
    EXPECT_EQ(Machine().GetFreeSpinCount(), kFreeSpinsWon - 1);
}

TEST_F(MachinePopUps, AFullQueueStopsNothingAndLosesNothing) {
    Open({kBigWinGrid, kFreeSpinsGrid, kWinningGrid});
    StartSpin(player_, kBigWinGrid);
    while (QueuedPopUps() < tessaly::PopUpManager::kMaxPopUps) QueuePopUp<ConnectionLostPopUp>();
    FinishSpin(player_, kBigWinGrid);
    RunUntilMachineIdle(player_);
    ExpectGain(-kBet + kBigWin);

    LandNextSpinOn(kFreeSpinsGrid);
    Machine().SpinButtonAction();
    FinishSpin(player_, kFreeSpinsGrid);
    for (int spin = 0; spin < kFreeSpinsWon; ++spin) {
        LandNextSpinOn(kWinningGrid);
        FinishSpin(player_, kWinningGrid);
    }
    RunUntilMachineIdle(player_);
    ExpectGain(-2 * kBet + kBigWin + kFreeSpinsWon * 4 * kWin);
}

TEST_F(MachinePopUps, NoSpinStartsWhileTheBigWinsPopUpWaitsFurtherBack) {
    Open({kBigWinGrid});
    StartSpin(player_, kBigWinGrid);
    QueuePopUp<FBLoginPopUp>();
    QueuePopUp<ConnectionLostPopUp>();
    FinishSpin(player_, kBigWinGrid);
    player_.PressBack();
    RunUntilMachineIdle(player_);
    Machine().SpinButtonAction();
    EXPECT_EQ(Machine().GetState(), MachineState::WaitingForPopUp);

    player_.PressBack();
    player_.PressBack();
    RunUntilMachineIdle(player_);
    ExpectGain(-kBet + kBigWin);
}

TEST_F(MachinePopUps, AWinThatIsStakedIsNotCreditedAsWell) {
    Open({kBigWinGrid});
    Spin(player_, kBigWinGrid);
    RunUntilPopUp(player_, PopUpId::WinAnimation);
    player_.Tap({320, 60});  // double
    EXPECT_EQ(QueuedPopUps(), 0);
    ForceOut();
    ExpectGain(-kBet + kBigWin);  // paid once, by the card game that was taken away
}

TEST_F(MachinePopUps, ALateAnswerDoesNotCutASpinShort) {
    Open({kWinningGrid});
    StartSpin(player_, kWinningGrid);
    QueuePopUp<FBLoginPopUp>();
    player_.PressBack();
    EXPECT_EQ(Machine().GetState(), MachineState::Spinning);
    FinishSpin(player_, kWinningGrid);
    ExpectGain(-kBet + kWin);
}

TEST_F(MachinePopUps, BackCollectsThePopUpFirstAndThenLeaves) {
    Open({kLosingGrid});
    QueuePopUp<IncentivesPopUp>(INCENTIVE_TYPE::Share, 250);
    player_.PressBack();
    EXPECT_FALSE(Player::IsChangingScreen());
    ExpectGain(250);
    player_.PressBack();
    player_.RunUntilScreen<WorldSelectionScreen>();
}

TEST_F(MachinePopUps, LeavingInMidSpinPaysThatSpin) {
    Open({kWinningGrid});
    StartSpin(player_, kWinningGrid);
    ForceOut();
    ExpectGain(-kBet + kWin);
}

TEST_F(MachinePopUps, LeavingPaysAnUnansweredBigWinOrAchievementAndKeepsOneNotShownYet) {
    // Four 2s make a big win, and the achievement waits behind it.
    constexpr char kFourOfABigWin[] = "34343 22225 78787";
    constexpr Coins kFourOfABigWinPay = kFourInARowPay * kBigWinPay * kPerLine;
    RigFourOfAKind({kFourOfABigWin, kLosingGrid});
    Open({});
    Spin(player_, kFourOfABigWin);
    ForceOut();
    ExpectGain(-kBet + kFourOfABigWinPay);

    OpenMachine(player_, "zel_slots_1");
    Spin(player_, kLosingGrid);
    RunUntilPopUp(player_, PopUpId::AchievementUnlocked);
    ForceOut();
    EXPECT_EQ(AchievementAwards(), 1);
    ExpectGain(-2 * kBet + kFourOfABigWinPay + kAchievementReward);
}

TEST_F(MachinePopUps, LeavingDuringFreeSpinsPaysWhatTheyHaveWon) {
    Open({kFreeSpinsGrid, kWinningGrid});
    Spin(player_, kFreeSpinsGrid);
    LandNextSpinOn(kWinningGrid);
    player_.PressBack();
    FinishSpin(player_, kWinningGrid);
    ForceOut();
    ExpectGain(-kBet + 4 * kWin);
}

TEST_F(MachinePopUps, ABigWinSurvivesTheRestartAfterAnHourAway) {
    hasEveryAchievement_ = false;
    Open({kBigWinGrid});
    Spin(player_, kBigWinGrid);
    UserData::GetInstance().SetAchievement("a_1");  // which waits behind the big win
    player_.GoToBackground();
    player_.ReturnToForeground(std::chrono::hours(2));
    player_.RunUntilScreen<LobbyScreen>();
    DismissGreetings(player_);
    OpenMachine(player_, "zel_slots_1");
    ExpectGain(-kBet + kBigWin + kAchievementReward);
}

// The reset derives the level from the experience, so the reward of a level that the spin reaches is paid before it.
TEST_F(MachinePopUps, ALevelReachedByASpinStillTurningPaysOnceAcrossTheRestartAfterAnHourAway) {
    xp_ = kLevelEnd - 1;
    Open({kWinningGrid});
    const int level = UserData::GetInstance().GetLevel();
    StartSpin(player_, kWinningGrid);
    ASSERT_EQ(Machine().GetState(), MachineState::Spinning);
    player_.GoToBackground();
    player_.ReturnToForeground(std::chrono::hours(2));
    player_.RunUntilScreen<LobbyScreen>();
    DismissGreetings(player_);
    EXPECT_EQ(UserData::GetInstance().GetLevel(), level + 1);
    OpenMachine(player_, "zel_slots_1");
    ExpectGain(-kBet + kWin + kLevelReward);
}

}  // namespace
}  // namespace quorvel
