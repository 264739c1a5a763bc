/*
 * Puts sign-in and a machine's download through network trouble and server notices, and checks
 * which popup or alert the player meets and whether the game goes on afterwards. One parameterised
 * script runs for each row of a table whose functions make and mend a fault, while the notice
 * tests edit config.json instead. The order matters: a fault is set before the launch or tap that
 * is to meet it, and lifted before the retry that is to succeed.
 */
#include <gmock/gmock.h>

#include <functional>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "popups/PopUp.h"
#include "screens/GamePlayScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WorldSelectionScreen.h"
#include "tests/player/steps/LobbySteps.h"

namespace vodezeri {
namespace {

using namespace support;
using Fault = TestNetwork::Fault;

struct Trouble {
    const char* name;
    // Before the launch; the one after it takes the trouble away.
    std::function<void(Player&)> make;
    std::function<void(Player&)> mend;
};

// This also names the tests, because PrintToStringParamName prints each parameter through it, so a
// row's name must be unique and made of letters, digits or underscores.
void PrintTo(const Trouble& trouble, std::ostream* stream) {
    *stream << trouble.name;
}

void SetConfig(Player& player, const char* member, int value) {
    player.Content().EditContent("config.json", [&](Json::Value& config) {
        // A member already at the top level is changed there; any other is written, or created,
        // inside the nested "config" object.
        if (config.isMember(member)) {
            config[member] = value;
        } else {
            config["config"][member] = value;
        }
    });
}

// Refuses the first request that calls the method and every one after it, until the faults end.
void FailFrom(Player& player, const char* method) {
    // The flag is shared so that it outlives this call and stays one flag for every copy of the
    // callback. Requests A, method, B give None, Refuse, Refuse.
    auto failing = std::make_shared<bool>(false);
    player.Network().SetFaults([failing, method](const TestNetwork::Request& request) {
        *failing = *failing || request.Mentions(method);
        return *failing ? Fault::Refuse : Fault::None;
    });
}

const Trouble kTroubles[] = {
    {"Offline", [](Player& player) { player.SetOnline(false); }, [](Player& player) { player.SetOnline(true); }},
    {"DeadServer", [](Player& player) { player.Network().SetUp(false); },
     [](Player& player) { player.Network().SetUp(true); }},
    {"ServerDiesHalfWay", [](Player& player) { FailFrom(player, "User.getData"); },
     [](Player& player) { player.Network().SetFaults({}); }},
};

class SignInTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(SignInTrouble, ShowsTheConnectionLostPopUpAndRetryWorksOnceItIsOver) {
    Player player;
    GetParam().make(player);
    player.Launch();
    RunUntilPopUp(player, PopUpId::ConnectionLost);
    player.Screenshot(std::string("sign-in-") + GetParam().name);
    // This retry comes while the trouble lasts, so it must lead back to the same popup.
    TapRetry(player);
    RunUntilPopUp(player, PopUpId::ConnectionLost);

    GetParam().mend(player);
    TapRetry(player);
    player.RunUntilScreen<LobbyScreen>();
    RunUntilPopUp(player, PopUpId::WelcomeBonus);
    EXPECT_EQ(player.CoinsOnServer(), 10'000);
}

INSTANTIATE_TEST_SUITE_P(Troubles, SignInTrouble, testing::ValuesIn(kTroubles), testing::PrintToStringParamName());

// Launches with the configuration's member set, until the notice shows and the sign-in has stood still a while.
void LaunchIntoNotice(Player& player, const char* member, PopUpId notice) {
    SetConfig(player, member, 1);
    player.Launch();
    RunUntilPopUp(player, notice);
    player.Screenshot(std::string("sign-in-") + member);
    // The extra steps catch a sign-in that shows the notice and then moves on regardless.
    player.Step(120);
    EXPECT_TRUE(Player::TopScreen<LoadingScreen>());
}

TEST(Notices, MaintenanceHoldsTheSignInUntilItsButtonFindsItOver) {
    Player player;
    LaunchIntoNotice(player, "maintanenceMode", PopUpId::MaintenanceMode);

    SetConfig(player, "maintanenceMode", 0);
    TapRetry(player);
    player.RunUntilScreen<LobbyScreen>();
}

TEST(Notices, AShutDownEndsTheRoadOnItsLinks) {
    Player player;
    LaunchIntoNotice(player, "shutDown", PopUpId::ShutDown);
    player.Tap({205, 80});
    // ElementsAre accepts exactly one opened link, so a second opening fails too.
    EXPECT_THAT(player.Java().OpenedLinks(), testing::ElementsAre("https://games.example.com/quillgate"));
    EXPECT_EQ(FrontPopUpId(), PopUpId::ShutDown);
}

TEST(Notices, AForcedUpdateShowsTheStoresAlertAndGoesNoFurther) {
    Player player;
    SetConfig(player, "forceUpdate", 1);
    player.Launch();
    // The alert is a Java dialog and no popup of the game, so the wait is on the dialog and the
    // front popup stays None.
    player.RunUntil("the alert", [&] { return player.Java().ShownDialog().has_value(); });
    EXPECT_EQ(player.Java().ShownDialog()->title, "Time to update");
    EXPECT_EQ(player.Java().ShownDialog()->message, "A newer Pawfall Slots is waiting for you in the store.");
    player.Step(120);
    EXPECT_TRUE(Player::TopScreen<LoadingScreen>());
    EXPECT_EQ(FrontPopUpId(), PopUpId::None);
}

TEST(MachineDownload, ThatFailsSaysSoAndCanBeTriedAgain) {
    Player player;
    player.PrepareRecord({{"xp", 1'500}, {"level", 5}});
    EnterLobby(player);
    ChooseTeam(player, "zel");
    // Set only now, so that the lobby and the team's worlds load undisturbed.
    FailFrom(player, "zel_slots_2");
    player.Tap(PlaceOfMachine("zel_slots_2"));
    RunUntilPopUp(player, PopUpId::ConnectionLost);
    player.Step(20);
    player.Screenshot("download-failed");
    ClosePopUp(player);
    EXPECT_TRUE(Player::TopScreen<WorldSelectionScreen>());

    // Without this the latched fault would go on refusing every request.
    player.Network().SetFaults({});
    OpenMachine(player, "zel_slots_2");
    EXPECT_EQ(GameUtil::GetInstance().GetMachineID(), "zel_slots_2");
}

}  // namespace
}  // namespace vodezeri
