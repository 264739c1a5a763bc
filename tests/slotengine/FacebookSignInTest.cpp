// A Facebook sign-in from the machine: the player goes on under the linked account, which the server fills from the
// guest's record, so whatever the machine still owes must be in that record first.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "popups/prompts/FBLoginPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "screens/LobbyScreen.h"
#include "tests/player/steps/PickGameSteps.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using namespace vodezeri;

constexpr Coins kLoginBonus = 2'500;
constexpr Coins kAchievementReward = 1'000;
constexpr engine::Point kLogIn{240, 64};

struct OwedAtSignIn {
    const char* what;
    std::vector<std::string> grids;
    // Plays until the machine owes something, with the login popup in front.
    std::function<void(Player& player)> play;
    Coins gain;
    // How far the record starts from the next level, which each spin brings ten points nearer.
    int xpToLevel = 1000;
    // Before the launch.
    std::function<void(Player& player)> rig = [](Player&) {};
};

void PrintTo(const OwedAtSignIn& owed, std::ostream* out) {
    *out << owed.what;
}

class FacebookSignIn : public MachineTest, public testing::WithParamInterface<OwedAtSignIn> {
public:
    using MachineTest::kBet;
    using MachineTest::kBigWin;
    using MachineTest::kLevelReward;
    using MachineTest::kWin;
};

TEST_P(FacebookSignIn, PaysWhatTheMachineOwesIntoTheLinkedAccount) {
    const OwedAtSignIn& owed = GetParam();
    player_.Java().GiveFacebookProfile();
    xp_ = kLevelEnd - owed.xpToLevel;
    owed.rig(player_);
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

// The pick game's only round holds nothing.
void EmptyThePickGame(Player& player) {
    player.Content().EditContent("tables/bonusPayoutsv2.json", [](Json::Value& table) {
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

void QueueAnAchievementBehindTheLoginPopUp(Player& /*player*/) {
    QueuePopUp<FBLoginPopUp>();
    QueuePopUp<AchievementUnlockedPopUp>()->setAchievement("a_1");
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
                     1},
        OwedAtSignIn{"ABigWinBehindTheLoginPopUp", {kBigWinGrid}, WinBigBehindTheLoginPopUp, -F::kBet + F::kBigWin},
        OwedAtSignIn{"TheFreeSpinsDoubledTotal", {kFreeSpinsGrid, kWinningGrid}, WinAFreeSpin, -F::kBet + 4 * F::kWin},
        OwedAtSignIn{"FreeSpinsThenAPickGameShared",
                     {kFreeSpinsGrid, kWinningGrid, kBonusGrid},
                     ShareAPickGameDuringFreeSpins,
                     -F::kBet + 4 * F::kWin,
                     1000,
                     EmptyThePickGame},
        OwedAtSignIn{
            "AnAchievementBehindTheLoginPopUp", {}, QueueAnAchievementBehindTheLoginPopUp, kAchievementReward}),
    [](const auto& each) { return std::string(each.param.what); });

}  // namespace
}  // namespace quorvel
