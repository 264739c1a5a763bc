/*
 * Puts screens and sliding panels straight in front of a simulated player and works them by taps
 * at fixed layout points. A panel is no screen of its own, so a small host screen draws it and
 * hands it frames and touches. Screens go through the screen manager, and a frame is stepped
 * before the result is looked at. What happened is then read from the top screen, the opened
 * links, the delivered notifications or the player's record. The Facebook tests share a fixture
 * that signs in first and waits for the reply.
 */
#include <gmock/gmock.h>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "DataManagers/unused/FriendsData.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "bonusgames/scratch/MiniGame_ScratchGame.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/bridges/QVFacebookAdapter.h"
#include "popups/PopUp.h"
#include "popups/prompts/ConnectionLostPopUp.h"
#include "popups/prompts/OutOfCoinsPopUp.h"
#include "screens/LoadingScreen.h"
#include "screens/overlays/EarnFreeCoinsScreen.h"
#include "screens/stats/StatsScreen.h"
#include "screens/unused/Ad.h"
#include "screens/unused/CrossPromoBox.h"
#include "screens/unused/DailyPlunderScreen.h"
#include "screens/unused/GetMoreLootScreen.h"
#include "screens/unused/LeaderBoard.h"
#include "screens/unused/LikeScreen.h"
#include "screens/unused/MultiFriendSelectorScreen.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/support/NotificationWatcher.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"

namespace vodezeri {
namespace {

using support::Player;
using tessaly::TSYScreenManager;
using testing::Contains;
using testing::ElementsAre;

// The lobby's stage holding one sliding panel, as the lobby would.
template <typename Panel>
class PanelHost : public tessaly::TSYGameScreen {
public:
    // The panel is made here and not in a constructor, so the pointer is empty until the content
    // is loaded. OpenPanel reads it after Push has stepped a frame.
    void LoadContent() override {
        UseSheet("lobby");
        UseSheet("leaderboard");
        background_ = tessaly::TSYBasicObject("lobby/lobby_bg", tessaly::kLayoutCentre);
        panel = engine::MakeRef<Panel>();
    }
    // The drawer slides by these updates; without them OpenPanel would wait in vain.
    void Update(std::int64_t time) override { panel->Update(time); }
    void Draw() override {
        // The background goes first, or it would cover the panel.
        background_.Draw();
        panel->Draw();
    }
    void HandleTouchAtX(int x, int y) override { panel->HandleTouchAt(x, y); }
    // Moves and releases are passed on as well as presses, since the board's rows are scrolled by
    // a drag.
    void HandleTouchMoveAtX(int x, int y) override { panel->HandleTouchMoveAt(x, y); }
    void HandleTouchEndAtX(int x, int y) override { panel->HandleTouchEndAt(x, y); }

    engine::Ref<Panel> panel;

private:
    tessaly::TSYBasicObject background_;
};

// Where the drawer's button is while the drawer is in.
constexpr engine::Point kClosedToggle{362, 18};

// The caller's Ref is used up by this call, so the returned reference is good as long as the
// screen manager holds the screen. After a screen has closed, the tests compare its address and do
// not look inside.
template <typename Screen>
Screen& Push(Player& player, engine::Ref<Screen> screen) {
    TSYScreenManager::GetInstance().AddScreen(screen);
    player.Step();
    return *screen;
}

template <typename Panel>
PanelHost<Panel>& OpenPanel(Player& player) {
    auto& host = Push(player, engine::MakeRef<PanelHost<Panel>>());
    player.Tap(kClosedToggle);
    // Both conditions count: the tests tap rows by their centres next, so the drawer must have
    // come to rest.
    player.RunUntil("the drawer is out", [&host] { return host.panel->IsActive() && !host.panel->IsSliding(); });
    return host;
}

// A player in the lobby, signed in to Facebook, whose two playing friends have records on the server.
class SignedInToFacebook : public testing::Test {
protected:
    // This work is in SetUp and not in a constructor because a derived fixture may still replace
    // the profile in its own constructor, which runs before SetUp.
    void SetUp() override {
        player_.Java().GiveFacebookProfile(nonPlayingFriends_);
        support::EnterLobby(player_);
        // The records carry the fbIds that the profile lists as playing friends. Kimberly is Kim
        // in the profile, so a test can tell which of the two a name came from.
        player_.Server().Update("slots_1000359", {{"coins", 5}}, {{"firstName", "Sam"}, {"fbId", "1000124"}});
        player_.Server().Update("slots_1000360", {{"coins", 5'000'000'000}},
                                {{"firstName", "Kimberly"}, {"fbId", "1000125"}});
        auto& facebook = quorvel::QVFacebookAdapter::GetInstance();
        facebook.LogIntoFBWithPresetPermissions();
        // The login is answered some frames later, so the flag below is set once the adapter
        // reports it.
        player_.RunUntil("signed in to Facebook", [&facebook] { return facebook.IsLoggedIn(); });
        GameUtil::GetInstance().SetFBLogin(true);
    }

    // As the Java side's profile writes them: id:name, parted by commas.
    static std::string Profile(int nonPlaying) {
        std::string friends;
        for (int index = 0; index < nonPlaying; ++index) {
            // Ids count up from 2000000 and the first friend gets no comma: two friends give
            // "2000000:Friend 0, 2000001:Friend 1".
            friends += (index ? ", " : "") + std::to_string(2000000 + index) + ":Friend " + std::to_string(index);
        }
        return std::string("id=") + support::JavaSide::kFacebookId +
               "\nname=Robin Doe\nfirstName=Robin\nfriends=1000124:Sam Poe, 1000125:Kim Roe\nnonPlayingFriends=" +
               friends;
    }

    // Nothing here pushes the selector; the tests find it on top after the wait. The local Ref
    // ends with this function, so the returned reference relies on the screen manager holding the
    // screen.
    MultiFriendSelectorScreen& OpenSelector() {
        auto selector = engine::MakeRef<MultiFriendSelectorScreen>();
        player_.RunUntil("the friends have come", [&selector] { return !selector->IsWaiting(); });
        return *selector;
    }

    std::string nonPlayingFriends_ = Profile(1);
    Player player_;
    UserData& user_ = UserData::GetInstance();
};

TEST_F(SignedInToFacebook, TheFriendsReplyFillsTheLeaderboardAndItsInvitationOpensTheSelector) {
    quorvel::QVFacebookAdapter::GetInstance().PopulateFriendsDetails();
    player_.RunUntil("the friends' list",
                     [] { return quorvel::QVFacebookAdapter::GetInstance().GetFriendsCount() == 2; });
    // The records are asked for once the Facebook list holds both friends, and they come with a
    // reply of their own.
    user_.GetFriendsData();
    player_.RunUntil("the leaderboard", [this] { return user_.GetFriendsCount() == 2; });

    auto& board = OpenPanel<LeaderBoard>(player_);
    player_.Screenshot("unwired-leaderboard");
    // Two friends do not fill the board, so it is padded to its least number of rows. Row 3,
    // tapped further down, is one of those that invite.
    EXPECT_EQ(board.panel->RowCount(), LeaderBoard::kLeastRows);
    // Kimberly has more coins than Sam and so stands first, though her record was written second.
    EXPECT_EQ(user_.GetFriend(0)->GetCroppedName(), "Kimber..");
    // Too large for 32 bits, so a narrowed amount would show here.
    EXPECT_EQ(user_.GetFriend(0)->GetCoins(), 5'000'000'000);

    player_.Tap(board.panel->RowCentre(0));
    ASSERT_NE(Player::TopScreen<StatsScreen>(), nullptr) << "a friend's row opens the friend's statistics";
    player_.PressBack();
    player_.Step();
    EXPECT_EQ(Player::TopScreen<StatsScreen>(), nullptr);

    player_.Drag({240, 60}, {240, 160});
    // At rest the scroll is a whole number of rows. Zero is one too, so the check after this one
    // is what shows that the drag moved the list.
    player_.RunUntil("the rows settle", [&board] { return board.panel->Scroll() % SlidingPanel::kRowPitch == 0; });
    EXPECT_GT(board.panel->Scroll(), 0);

    const engine::Point invitation = board.panel->RowCentre(3);
    player_.Tap(invitation);
    auto& selector = OpenSelector();
    ASSERT_EQ(Player::TopScreen<MultiFriendSelectorScreen>(), &selector);
    // The profile has one friend who does not play; the two who do are not offered.
    ASSERT_EQ(selector.ShownRows().size(), 1u);
    EXPECT_EQ(selector.ShownRows()[0]->GetName(), "Friend 0");

    // The spot of the first row while the list is not scrolled.
    player_.Tap({146, 166});
    EXPECT_TRUE(selector.ShownRows()[0]->IsSelected());
    player_.Screenshot("unwired-friend-selector");
    // The watcher is made before the tap, so that it is there when the notification is posted.
    support::NotificationWatcher closed({notification::kScreenClosed});
    player_.Tap({240, 46});
    player_.Step();
    EXPECT_THAT(closed.Deliver(), ElementsAre(notification::kScreenClosed));
    EXPECT_NE(Player::TopScreen<MultiFriendSelectorScreen>(), &selector);

    board.panel->SetStatus(false);
    player_.RunUntil("the drawer is in", [&board] { return !board.panel->IsSliding(); });
}

class ManyFriends : public SignedInToFacebook {
protected:
    // This runs before SetUp hands the profile to the Java side, so the login already sees 120
    // friends.
    ManyFriends() { nonPlayingFriends_ = Profile(120); }
};

TEST_F(ManyFriends, EachVisitShowsTheNextFiftyAndTheLastPageEndsOnTheLastFriend) {
    std::vector<std::string> firsts;
    // A new selector is made for each visit, so the place in the list has to outlive the screen.
    for (int visit = 0; visit < 4; ++visit) {
        MultiFriendSelectorScreen& selector = OpenSelector();
        ASSERT_EQ(selector.ShownRows().size(), 50u);
        firsts.push_back(selector.ShownRows().front()->GetName());
        player_.PressBack();
        player_.Step();
    }
    // The first two pages start at 0 and 50. A third from 100 would have just 20 friends, so it is
    // moved back to 120 - 50 = 70, and the fourth visit begins again at 0.
    EXPECT_THAT(firsts, ElementsAre("Friend 0", "Friend 50", "Friend 70", "Friend 0"));
}

TEST_F(ManyFriends, SearchSelectAllAndDragWorkOnTheShownRows) {
    MultiFriendSelectorScreen& selector = OpenSelector();
    // The search takes no notice of case: the names are written with a capital F.
    selector.EditDisplayList("friend 1");  // of the first fifty: 1, and 10 to 19
    ASSERT_EQ(selector.ShownRows().size(), 11u);
    EXPECT_EQ(selector.ShownRows()[1]->GetName(), "Friend 10");

    // Six lines, three in sight: a drag upwards settles with the fourth line at the top.
    player_.Drag({240, 80}, {240, 180});
    player_.Step(60);
    player_.Tap({146, 166});
    // Two friends share a line, so the fourth line begins with index 3 * 2 = 6. Row 0, which had
    // this spot before the drag, must stay unselected.
    EXPECT_TRUE(selector.ShownRows()[6]->IsSelected());
    EXPECT_FALSE(selector.ShownRows()[0]->IsSelected());
    player_.Screenshot("unwired-friend-selector-search");
    // The button that selects all the shown rows, also those scrolled out of sight.
    player_.Tap({113, 222});
    for (const auto& row : selector.ShownRows()) EXPECT_TRUE(row->IsSelected());

    // An empty text lifts the search and brings the page of fifty back.
    selector.EditDisplayList("");
    EXPECT_EQ(selector.ShownRows().size(), 50u);
    player_.Tap({458, 290});
    player_.Step();
    EXPECT_EQ(Player::TopScreen<MultiFriendSelectorScreen>(), nullptr);
}

TEST(LeaderBoard, AGuestIsAskedToConnectWithFacebook) {
    Player player;
    support::EnterLobby(player);
    auto& board = OpenPanel<LeaderBoard>(player);
    player.Screenshot("unwired-leaderboard-guest");
    // What the guest taps to connect lies 70 units below the centre of the first row.
    player.Tap(board.panel->RowCentre(0) + engine::Point{0, -70});
    player.RunUntilScreen<LoadingScreen>();
    // Connecting goes by way of the loading screen, and this flag marks the run as a new login.
    EXPECT_TRUE(GameUtil::GetInstance().IsReLogin());
}

TEST(CrossPromoBox, ATapOnAnAdOpensItsLink) {
    Player player;
    support::EnterLobby(player);
    support::TempFolder folder;
    const std::string picture = folder.Path() / "ad.png";
    support::WriteFile(picture, support::Picture(96, 64, support::kRed).ToPng());
    GameUtil& run = GameUtil::GetInstance();
    // The ads must be in GameUtil before the panel is opened below. Their pictures are set by hand
    // from the file, so nothing has to be downloaded.
    for (const char* name : {"Brindlecast", "Quillgate", "Marrowind"}) {
        run.AddAds(picture, name, std::string("https://games.pawfall.test/") + name);
        run.GetAds().back()->SetImage(tessaly::MiscAdapter::GetInstance().ConvertImageFileToTexture(picture));
    }

    auto& box = OpenPanel<CrossPromoBox>(player);
    player.Screenshot("unwired-cross-promo");
    player.Tap(box.panel->RowCentre(0));
    EXPECT_THAT(player.Java().OpenedLinks(), Contains("https://games.pawfall.test/Brindlecast"));
}

TEST(DailyPlunderScreen, ShowsTheStageAndPassesTouchesToTheHud) {
    Player player;
    support::EnterLobby(player);
    auto& screen = Push(player, engine::MakeRef<slots::DailyPlunderScreen>());
    player.Screenshot("unwired-daily-plunder");
    // Cleared so that a click heard while the lobby opened cannot pass for this one.
    player.Log().Clear();
    support::TapHud(player, "settings_button");
    EXPECT_THAT(player.SoundsPlayed(), Contains("Click.wav"));

    screen.ExitScreen();
    player.Step();
    EXPECT_FALSE(tessaly::TSYGameScreen::IsBackgroundMusicPlaying());
}

TEST(LikeScreen, LikingOpensThePageAndClosingTellsTheLobby) {
    Player player;
    support::EnterLobby(player);
    // One watcher spans both ways of closing, so two notifications are expected at the end.
    support::NotificationWatcher closed({notification::kLikeScreenClosed});
    auto& like = Push(player, engine::MakeRef<LikeScreen>());
    player.Screenshot("unwired-like");
    // Liking closes the screen too; no back press is needed before the next look at the top.
    player.Tap({240, 104});
    player.Step();
    EXPECT_THAT(player.Java().OpenedLinks(), Contains(GameData::GetInstance().GetFacebookLink()));
    EXPECT_NE(Player::TopScreen<LikeScreen>(), &like);

    Push(player, engine::MakeRef<LikeScreen>());
    player.PressBack();
    player.Step();
    EXPECT_EQ(Player::TopScreen<LikeScreen>(), nullptr);
    EXPECT_THAT(closed.Deliver(), ElementsAre(notification::kLikeScreenClosed, notification::kLikeScreenClosed));
}

TEST(GetMoreLootScreen, PaysTheHourlyBonusOnceAndCloses) {
    Player player;
    support::EnterLobby(player);
    // A last bonus at time 0 lies more than an hour back, so the next one is due.
    GameUtil::GetInstance().setLastBonusTime(0);
    auto& loot = Push(player, engine::MakeRef<GetMoreLootScreen>(true));
    player.RunUntil("the chest is ready", GetMoreLootScreen::IsHourlyBonusReady);
    player.Screenshot("unwired-get-more-loot");

    // Both amounts are read before the tap, since collecting changes the total.
    const Coins before = UserData::GetInstance().GetTotalCoins();
    const Coins bonus = GameData::GetInstance().GetHourlyBonusAmount();
    player.Tap({150, 84});
    // A second tap right behind the first must not pay again.
    player.Tap({150, 84});
    player.Step(40);
    player.Screenshot("unwired-get-more-loot-collected");
    EXPECT_EQ(UserData::GetInstance().GetTotalCoins(), before + bonus);
    EXPECT_FALSE(GetMoreLootScreen::IsHourlyBonusReady());

    player.PressBack();
    player.Step();
    EXPECT_NE(Player::TopScreen<GetMoreLootScreen>(), &loot);
    // The screen has closed by now, so a new one is pushed for each of the remaining buttons.
    Push(player, engine::MakeRef<GetMoreLootScreen>(true));
    player.Tap({330, 115});
    player.Step();
    EXPECT_EQ(Player::TopScreen<GetMoreLootScreen>(), nullptr);
    // Back is pressed just when the offers did come up; otherwise it would go to the screen below.
    if (Player::TopScreen<EarnFreeCoinsScreen>()) player.PressBack();

    Push(player, engine::MakeRef<GetMoreLootScreen>(true));
    player.Tap({330, 185});
    ASSERT_NE(Player::TopScreen<MiniGame_ScratchGame>(), nullptr) << "the scratch button opens the card";
    player.PressBack();
    player.Step();
    // The new total reaches the server some time after it shows in the game, so the requests have
    // to run out before the two are compared.
    player.RunUntilQuiet();
    EXPECT_EQ(player.CoinsOnServer(), before + bonus);
}

// Retry takes the connection-lost popup away by itself; the screen only hides the loader, and the popup queued
// behind it comes to the front.
TEST(GetMoreLootScreen, RetryLeavesThePopUpBehindItQueued) {
    constexpr engine::Point kRetry{240, 120};
    Player player;
    support::EnterLobby(player);
    auto& queue = tessaly::PopUpManager::GetInstance();
    // Popups left from entering the lobby would upset the count below.
    while (queue.removePopUp()) {
    }
    Push(player, engine::MakeRef<GetMoreLootScreen>(true));
    // The first one queued is the one in front, so Retry meets this one.
    QueuePopUp<ConnectionLostPopUp>();
    QueuePopUp<OutOfCoinsPopUp>();
    player.Step();
    ASSERT_EQ(FrontPopUpId(), PopUpId::ConnectionLost);

    player.Log().Clear();
    player.Tap(kRetry);
    EXPECT_EQ(player.Log().Lines("HideLoader").size(), 1u);
    EXPECT_EQ(queue.count(), 1);
    EXPECT_EQ(FrontPopUpId(), PopUpId::OutOfCoins);
}

// No frame runs this screen's steps, so the flags stay as the replies leave them.
TEST(LoadingScreen, TheAdAndFriendsRepliesEachMakeTheirStepDueOnceAndNotAfterUnloading) {
    // Pointers to the members let one loop put both replies through the same steps.
    struct Reply {
        const char* name;
        void (LoadingScreen::*await)();
        bool (LoadingScreen::*due)() const;
        void (LoadingScreen::*setDue)(bool);
    };
    const Reply replies[] = {
        {notification::kGotAdData, &LoadingScreen::AwaitAdData, &LoadingScreen::getGotAdData,
         &LoadingScreen::setGotAdData},
        {notification::kGotFriendsData, &LoadingScreen::AwaitFriendsData, &LoadingScreen::getGotFriendsData,
         &LoadingScreen::setGotFriendsData},
    };
    Player player;
    player.Launch();
    auto& centre = tessaly::TSYNotificationCenter::sharedNotificationCenter();
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.name);
        const auto screen = engine::MakeRef<LoadingScreen>();
        LoadingScreen& loading = *screen;
        // Posts the reply, has it delivered and tells whether the step became due. The flag is
        // read before it is cleared, and cleared so that the next answer starts from false.
        const auto answer = [&] {
            centre.postNotification(reply.name);
            centre.ProcessFiredNotifications();
            const bool due = (loading.*reply.due)();
            (loading.*reply.setDue)(false);
            return due;
        };
        EXPECT_FALSE(answer()) << "nothing waits for the reply before it is asked for";
        (loading.*reply.await)();
        EXPECT_TRUE(answer());
        EXPECT_FALSE(answer()) << "the reply is taken once";
        (loading.*reply.await)();
        // The screen is waiting again at this point. Without that the last check would hold even
        // if unloading left the wait in place.
        loading.UnloadContent();
        EXPECT_FALSE(answer()) << "an unloaded screen takes no reply";
    }
}

}  // namespace
}  // namespace vodezeri
