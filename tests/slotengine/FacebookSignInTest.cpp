// A Facebook sign-in from the machine: the player goes on under the linked account, which the server fills from the
// guest's record, so whatever the machine still owes must be in that record first.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "popups/prompts/FBLoginPopUp.h"
#include "screens/LobbyScreen.h"
#include "tests/player/steps/PickGameSteps.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using namespace vodezeri;

constexpr Coins kLoginBonus = 2'500;
constexpr engine::Point kLogIn{240, 64};

class FacebookSignIn;

struct OwedAtSignIn {
    const char* what;
    std::vector<std::string> grids;
    // Plays until the machine owes something, with the login popup in front.
    std::function<void(Player& player)> play;
    Coins gain;
    // Before the launch: the record and the content.
    std::function<void(FacebookSignIn& test)> prepare = [](FacebookSignIn&) {};
};

void PrintTo(const OwedAtSignIn& owed, std::ostream* out) {
    *out << owed.what;
}

class FacebookSignIn : public MachineTest, public testing::WithParamInterface<OwedAtSignIn> {
public:
    using MachineTest::hasEveryAchievement_;
    using MachineTest::kBet;
    using MachineTest::kBigWin;
    using MachineTest::kLevelEnd;
    using MachineTest::kLevelReward;
    using MachineTest::kWin;
    using MachineTest::player_;
    using MachineTest::xp_;
};

TEST_P(FacebookSignIn, PaysWhatTheMachineOwesIntoTheLinkedAccount) {
    const OwedAtSignIn& owed = GetParam();
    player_.Java().GiveFacebookProfile();
    owed.prepare(*this);
    Open(owed.grids);
    const std::string guest = UserData::GetInstance().GetUserID();
    owed.play(player_);
    RunUntilPopUp(player_, PopUpId::FBLogin);
    player_.Tap(kLogIn);

    player_.RunUntilScreen<LobbyScreen>();
    RunUntilPopUp(player_, PopUpId::LoginBonus);
    DismissGreetings(player_);
    EXPECT_NE(UserData::GetInstance().GetUserID(), guest);
    ExpectGain(owed.gain + kLoginBonus);
}

// Each leaves the login popup at the front, as a share by a guest does.
void LeaveASpinTurning(Player& player) {
    StartSpin(player, kWinningGrid);
    QueuePopUp<FBLoginPopUp>();
    player.Step();
    ASSERT_EQ(Machine().GetState(), MachineState::Spinning);
}

void WinBigBehindTheLoginPopUp(Player& player) {
    StartSpin(player, kBigWinGrid);
    QueuePopUp<FBLoginPopUp>();
    FinishSpin(player, kBigWinGrid);
}

void WinAFreeSpin(Player& player) {
    Spin(player, kFreeSpinsGrid);
    LandNextSpinOn(kWinningGrid);
    player.PressBack();  // begins them
    FinishSpin(player, kWinningGrid);
    QueuePopUp<FBLoginPopUp>();
}

// Each spin brings ten points, and levels are a thousand apart.
void StartASpinShortOfALevel(FacebookSignIn& test) {
    test.xp_ = FacebookSignIn::kLevelEnd - 1;
}

// The pick game's only round holds nothing.
void EmptyThePickGame(FacebookSignIn& test) {
    test.player_.Content().EditContent("tables/bonusPayoutsv2.json", [](Json::Value& table) {
        for (Json::Value& entry : table) {
            if (entry["id"].asString() != "zel_slots_1_round1") continue;
            for (int pick = 1; pick <= vodezeri::kPicks; ++pick) entry["pick" + std::to_string(pick)] = "0";
        }
    });
}

// The second free spin opens the pick game, whose share asks a guest to sign in.
void ShareAPickGameDuringFreeSpins(Player& player) {
    Spin(player, kFreeSpinsGrid);
    LandNextSpinOn(kWinningGrid);
    player.PressBack();  // begins them
    FinishSpin(player, kWinningGrid);
    LandNextSpinOn(kBonusGrid);
    FinishSpin(player, kBonusGrid);
    RunUntilPickGameTutorial(player);
    TapTutorialReady(player);
    MakePick(player, EmptyPick());
    TapResultShare(player);
}

void LackAnAchievement(FacebookSignIn& test) {
    test.hasEveryAchievement_ = false;
}

// A reward from elsewhere, which the machine offers once a spin has ended.
void WinAnAchievementBehindTheLoginPopUp(Player& player) {
    Spin(player, kLosingGrid);
    QueuePopUp<FBLoginPopUp>();
    UserData::GetInstance().SetAchievement("a_1");
    RunUntilPopUp(player, PopUpId::FBLogin);
    player.RunUntil("the achievement's popup", [] { return tessaly::PopUpManager::GetInstance().count() == 2; });
}

using F = FacebookSignIn;
INSTANTIATE_TEST_SUITE_P(
    Machine, FacebookSignIn,
    testing::Values(
        OwedAtSignIn{"ASpinStillTurning", {kWinningGrid}, LeaveASpinTurning, -F::kBet + F::kWin},
        OwedAtSignIn{"ASpinStillTurningThatReachesALevel",
                     {kWinningGrid},
                     LeaveASpinTurning,
                     -F::kBet + F::kWin + F::kLevelReward,
                     StartASpinShortOfALevel},
        OwedAtSignIn{"ABigWinBehindTheLoginPopUp", {kBigWinGrid}, WinBigBehindTheLoginPopUp, -F::kBet + F::kBigWin},
        OwedAtSignIn{"TheFreeSpinsDoubledTotal", {kFreeSpinsGrid, kWinningGrid}, WinAFreeSpin, -F::kBet + 4 * F::kWin},
        OwedAtSignIn{"FreeSpinsThenAPickGameShared",
                     {kFreeSpinsGrid, kWinningGrid, kBonusGrid},
                     ShareAPickGameDuringFreeSpins,
                     -F::kBet + 4 * F::kWin,
                     EmptyThePickGame},
        OwedAtSignIn{"AnAchievementBehindTheLoginPopUp",
                     {kLosingGrid},
                     WinAnAchievementBehindTheLoginPopUp,
                     -F::kBet + kAchievementReward,
                     LackAnAchievement}),
    [](const auto& each) { return std::string(each.param.what); });

}  // namespace
}  // namespace quorvel
