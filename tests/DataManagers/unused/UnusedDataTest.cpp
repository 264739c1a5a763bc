/*
 * Covers the friends' leaderboard, the ad list, test reels, spare content tables and spin data,
 * all on top of a signed-in guest. Replies come from the real server, from answers put into the
 * relay, or straight through UseContent. Some of them are incomplete or badly formed, to show
 * which parts are kept and which are dropped.
 */
#include "DataManagers/requests/JsonView.h"
#include "DataManagers/unused/FriendsData.h"
#include "DataManagers/unused/SpinData.h"
#include "platform/Settings.h"
#include "platform/bridges/QVFacebookAdapter.h"
#include "screens/unused/Ad.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Wait.h"

namespace vodezeri {
namespace {

using testing::ElementsAre;
using testing::Pair;

class UnusedData : public RigTest {
protected:
    // The guest's welcome balance of 10000 decides the player's place among the friends below.
    UnusedData() { SignIn(); }
};

TEST_F(UnusedData, TheFriendsReplyFillsTheLeaderboardRichestFirst) {
    java.GiveFacebookProfile();
    auto& facebook = quorvel::QVFacebookAdapter::GetInstance();
    facebook.LogIntoFBWithPresetPermissions();
    ASSERT_TRUE(support::WaitUntil([&] { return facebook.IsLoggedIn(); }));
    facebook.PopulateFriendsDetails();
    ASSERT_TRUE(support::WaitUntil([&] { return facebook.GetFriendsCount() == 2; }));
    PrepareRecord(R"({"coins":{"N":"5"},"firstName":{"S":"Samuel"},"fbId":{"S":"1000124"}})", "slots_1000359");
    PrepareRecord(R"({"coins":{"N":"5000000000"},"firstName":{"S":"Kimbérly"},"fbId":{"S":"1000125"},
                      "maxWin":{"N":"123456"},"achievements_":{"S":"{\"a_3\":1}"}})",
                  "slots_1000360");
    // Fetched twice, so the second reply has to replace the list and not add to it.
    for (int reply = 0; reply < 2; ++reply) {
        player.GetFriendsData();
        Settle();
    }

    ASSERT_EQ(player.GetFriendsCount(), 2);
    // The list also holds the player, whom the count leaves out: two friends fill places 0 to 2,
    // with the player's 10000 coins between 5000000000 and 5.
    EXPECT_EQ(player.GetFriend(3), nullptr);
    EXPECT_EQ(player.GetUserIndex(), 1);
    const FriendsData& richest = *player.GetFriend(0);
    EXPECT_EQ(richest.GetCoins(), 5'000'000'000);
    EXPECT_EQ(richest.GetGameID(), "slots_1000360");
    // Six characters are kept, with é counted as one although it takes two bytes in UTF-8. Samuel
    // has just six and stays whole.
    EXPECT_EQ(richest.GetCroppedName(), "Kimbér..");
    // 123456 is cut, not rounded, which would give 123.5K.
    EXPECT_EQ(richest.GetHighestPayout(), "123.4K");
    EXPECT_TRUE(richest.IsAchieved("a_3"));
    EXPECT_EQ(player.GetFriend(2)->GetCroppedName(), "Samuel");

    player.AddGotNewImageObserver();
    engine::String path("/pictures/1000124.png");
    for (int picture = 0; picture < 4; ++picture) engine::NotificationCenter::GetInstance().Post("GotNewImage", &path);
    // Four posts leave three paths, as many as the leaderboard has entries.
    EXPECT_EQ(player.getNewImagePathArray().size(), 3u);
    // The number in the picture's path is the Facebook id of the friend in place 2.
    EXPECT_EQ(player.LoadSingleImage(0), player.GetFriend(2));
}

// A standard sort needs a comparison that puts neither of two equal items first; here 300 friends
// share the balances 0, 10000 and 20000, and the player ties with a third of them.
TEST_F(UnusedData, ManyFriendsWithEqualBalancesAreSorted) {
    // The first friend has no attributes at all and must still be listed.
    std::string friends = "{}";
    for (int index = 0; index < 300; ++index)
        friends += R"(,{"coins":{"N":")" + std::to_string(index % 3 * 10000) + "\"}}";
    relay.Answer("", R"({"result":{"friends":{"data":[)" + friends + "]}}}");
    player.GetFriendsData();
    Settle();
    ASSERT_EQ(player.GetFriendsCount(), 301);
    // There are 301 friends and the player, so places run to 301 and place + 1 is still in the
    // list.
    for (int place = 0; place < 301; ++place) {
        EXPECT_GE(player.GetFriend(place)->GetCoins(), player.GetFriend(place + 1)->GetCoins());
    }
    EXPECT_EQ(player.GetFriend(player.GetUserIndex())->GetGameID(), kGuest);
}

TEST_F(UnusedData, AnAdListWithABadEntryStillGetsItsPictures) {
    support::OffscreenWindow window;
    window.AttachToDirector();
    tessaly::Settings::GetInstance().crossPromoServiceUrl = relay.Url();
    relay.Offer("/farm", support::Picture(20, 10, support::kRed).ToPng());
    const int& answered = Hear(notification::kGotAdData);
    const auto fetch = [&](const std::string& list) {
        relay.Offer("/android-ads.php", list);
        game.GetAdsData();
        // before is a copy of the count, while answered refers to the live counter, so this waits
        // for one more notification than there have been.
        ASSERT_TRUE(support::WaitUntil([&, before = answered] { return Deliver(), answered > before; }));
    };
    // Text that is not JSON is still announced, so only the flag tells that no ads came.
    fetch("ERROR");
    EXPECT_FALSE(run.adsDataReceived);
    fetch(R"([{"name":"bad"},{"name":"farm","link":"L","imgUrl":")" + relay.Url() + R"(/farm"}])");
    EXPECT_TRUE(run.adsDataReceived);
    // The entry with just a name is dropped without costing the good one after it.
    ASSERT_EQ(run.GetAds().size(), 1u);
    // The picture is fetched apart from the list, so the ad can be there before its image is.
    ASSERT_TRUE(support::WaitUntil([this] { return run.getLoadedAdsCount() == 1; }));
    run.LoadSingleAdImage(0);
    EXPECT_TRUE(run.GetAds()[0]->IsImageObtained());
}

TEST_F(UnusedData, TestReelsAreReadAndTheirPayTableIsCutToSize) {
    game.GetTestReelStripData();
    Settle();
    const GameData::TestReels& reels = game.GetTestReels();
    EXPECT_EQ(reels.fileName, "test_reel");
    // A failed cast to a reference throws, so a strip set of another type fails the test.
    EXPECT_EQ(dynamic_cast<const engine::Array&>(*reels.strips).size(), 5u);
    EXPECT_THAT(reels.payTable[1], ElementsAre(0, 10, 30, 100));

    relay.Answer("", R"({"result":{"paytable":[[1],[1,2,3,4,1,6],7,[],[],[],[],[],[],[1,1,1,1,1]]}})");
    game.GetTestReelStripData();
    Settle();
    // Short rows are filled up with zeros to four payouts, and longer ones are cut. The bare 7
    // among the rows must not stop the reading. Rows 1 and 8 both have a fifth value of 1, and row
    // 1 is the one expected as the jackpot's.
    EXPECT_THAT(reels.payTable[0], ElementsAre(1, 0, 0, 0));
    EXPECT_EQ(reels.jackpotRow, 1);
}

TEST_F(UnusedData, TheSpareTablesAreRead) {
    UseContent(R"({"reelstrip":[{"id":"reel_1","1":"4","2":"7","4":"9"}],
        "likePlacements":[{"source":"bigWin","visible":"1"}],
        "SDKPlacements":[{"SDK":"applovin","placement":"poor","monetizing factor":"-1","android":"1"},
            {"SDK":"applovin","placement":"lobby","monetizing factor":"0.5","android":"1","oncePerSession":"1"}]})");
    // Positions are read from 1 up to the first gap: key 3 is missing, so the 9 under key 4 is not
    // taken.
    EXPECT_THAT(game.GetReelStripValues(), ElementsAre(Pair("reel_1", ElementsAre(4, 7))));
    EXPECT_TRUE(game.showLikeAfterBigWin());
    bool once = false;
    // A factor of -1 turns the placement down, while 0.5 lets the next one through.
    EXPECT_FALSE(game.AppLovinPlacement(once, "poor"));
    // The && makes the call come first, so once is read after it has been set.
    EXPECT_TRUE(game.AppLovinPlacement(once, "lobby") && once);
    EXPECT_EQ(game.GetPlaynomicsKey(), tessaly::Settings::GetInstance().androidAnalyticsKey);
}

TEST_F(UnusedData, SpinDataKeepsItsLinesAndHandsOverTheServicesReply) {
    run.SetMachineID("zel_slots_1");
    SpinData spin;
    spin.SetBetLines();
    spin.SetBetAmountPerLine();
    // A new SpinData sees the lines set through another, so they are kept outside the single
    // object.
    EXPECT_EQ(SpinData().GetBetLines(), game.GetBetLines(20));
    EXPECT_EQ(spin.GetTotalBet(), game.GetBetLines(20) * game.GetBetAmount(game.defaultBetAmount()));

    Json::Value reply;
    spin.setCurrentRequestID(42);
    // The reply is read right after this call without a Settle, so the handler has to run before
    // the call returns.
    spin.GetSpinLines({this, [&reply](const std::string& text) { reply = ParseJson(text); }});
    // The id is set as a number and comes back as text.
    EXPECT_EQ(reply["result"]["requestId"], "42");
    EXPECT_FALSE(reply["result"]["spin"].empty());
}

}  // namespace
}  // namespace vodezeri
