/*
 * Tests the Facebook adapter in both directions across the Java bridge. Calls on the adapter go to
 * a Java side that signs in from a profile file and logs the arguments it receives. Native
 * callbacks, called here as Java would call them, come back as notifications that the watcher
 * collects on Deliver. A sign-in has to come before user details, friends and permissions can be
 * read, and logging out or closing the session drops them.
 */
#include "platform/bridges/QVFacebookAdapter.h"

#include <gmock/gmock.h>

#include "TSYEngine/Application/EngineUtils.h"
#include "engine/jni/JavaClass.h"
#include "platform/bridges/FacebookManagerJni.h"
#include "platform/bridges/JavaTexts.h"
#include "tests/support/JavaSide.h"
#include "tests/support/NotificationWatcher.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

const engine::jni::JavaClass kManager{"com/varivovuzura/Pawfall/QVFacebookManager"};

class FacebookBridge : public testing::Test {
protected:
    support::JavaSide java_;
    // Hears just the names it has been given, and returns them in order of arrival, with "=" and
    // the value where one is carried. Tests add further names with Watch.
    support::NotificationWatcher watcher_{kFBSessionLoginSuccess, kFBSessionLoginFail, kFBUserDataReceived,
                                          kFBUserDataFetchFailed};
    // Declared after java_, so the Java side is up before the adapter is fetched here.
    QVFacebookAdapter& facebook_ = QVFacebookAdapter::GetInstance();
};

TEST_F(FacebookBridge, SignsInFromTheProfileFile) {
    java_.GiveFacebookProfile();
    // Without leave to show the login, no session opens, even though a profile is there.
    EXPECT_FALSE(facebook_.OpenSessionWithAllowLoginUI(false));
    facebook_.LogIntoFBWithPresetPermissions();
    facebook_.PopulateUserDetails();
    facebook_.PopulateNonPlayingFriendsDetails();
    // The friends' notification is missing here because the fixture does not watch its name, not
    // because none is posted.
    EXPECT_THAT(watcher_.Deliver(), ElementsAre("FBSessionLoginSuccess=true", "FBUserDataRecievedNotification"));

    EXPECT_THAT((Texts{facebook_.GetUserID(), facebook_.GetUserName(), facebook_.GetFirstName(),
                       facebook_.GetLastName(), facebook_.GetEmail(), facebook_.GetGender()}),
                ElementsAre("1000123", "Robin Doe", "Robin", "Doe", "robin@example.com", "female"));
    EXPECT_EQ(facebook_.GetFriendsCount(), 2);
    EXPECT_THAT(facebook_.GetFriendsData(), ElementsAre("1000124", "1000125"));
    EXPECT_THAT(facebook_.GetFriendsName(), ElementsAre("Sam Poe", "Kim Roe"));
    EXPECT_EQ(facebook_.GetNonPlayingFriendsCount(), 1);
    EXPECT_EQ(facebook_.GetNonPlayingFriendsID(0), "1000126");
    EXPECT_EQ(facebook_.GetNonPlayingFriendsName(0), "Alex Moe");
    // There is one such friend, at index 0. An index past the end gives an empty text.
    EXPECT_EQ(facebook_.GetNonPlayingFriendsName(1), "");

    EXPECT_TRUE(facebook_.IsLoggedIn());
    // Ends the session through the bridge function directly, and the adapter's friends are gone
    // afterwards.
    QVDoFBLogOutJni();
    EXPECT_FALSE(facebook_.IsLoggedIn());
    EXPECT_THAT(facebook_.GetFriendsData(), IsEmpty());
}

TEST_F(FacebookBridge, FailsToSignInWithoutAUsableProfile) {
    // No profile, one without an ID, one with a broken escape, and one whose ID is not valid
    // UTF-8. The cast gives the null the same type as the other entries, which the list needs. The
    // null has to come first, while no profile has been given yet.
    for (const char* profile : {static_cast<const char*>(nullptr), "name=No Id", "id=\\uZZZZ", "id=\xff"}) {
        if (profile) java_.GiveFacebookProfile(profile);
        facebook_.LogIntoFBWithPresetPermissions();
        facebook_.PopulateUserDetails();
        EXPECT_THAT(watcher_.Deliver(), ElementsAre("FBSessionLoginFail=false", "FBUserDataFetchFailedNotification"));
    }
}

TEST_F(FacebookBridge, GrantsEachPermissionThatIsAskedFor) {
    java_.GiveFacebookProfile();
    ASSERT_TRUE(facebook_.OpenSessionWithAllowLoginUI(true));
    int number = 0;
    for (const auto ask : {QVSetReadPermissionsJni, RequestFBForReadPermissionJni, RequestFBForPublishPermissionJni,
                           ForceFBRequestForReadPermissionJni, ForceFBRequestForPublishPermissionJni}) {
        // A new name for each function, permission1 to permission5, so a grant made by an earlier
        // one cannot count for the next.
        const std::string name = "permission" + std::to_string(++number);
        engine::Array permissions;
        permissions.Add(engine::MakeRef<engine::String>(name));
        EXPECT_FALSE(facebook_.HasGranted(name));
        ask(permissions);
        EXPECT_TRUE(facebook_.HasGranted(name));
    }
    facebook_.GetUserPermission("photos", true);
    EXPECT_FALSE(facebook_.HasDeclined("photos"));
    facebook_.CloseSession();
    // Grants end with the session, so they must be asked for again after the next sign-in.
    EXPECT_FALSE(facebook_.HasGranted("photos"));
}

TEST_F(FacebookBridge, PassesStoriesAndCallsInTheOrderThatJavaTakes) {
    engine::Dictionary story;
    story.Set("name", engine::MakeRef<engine::String>("Big win"));
    story.Set("link", engine::MakeRef<engine::String>("L"));
    tessaly::EngineUtils::GetInstance().setIsHDDisplay(true);
    // The height sets the scale, 1280 / 640 = 2, which leaves (2272 - 1920) / 2 = 176 at the left.
    // With the HD display doubling it to 4, the button at 10, 20 lands on 176 + 4 * 10 = 216 and 4
    // * 20 = 80.
    tessaly::EngineUtils::GetInstance().FitDesignToWindow({960, 640}, {2272, 1280});
    const support::LogWatcher log;

    facebook_.PublishToFeed(story);
    // An empty dictionary still passes its two lists, one for the keys and one for the values.
    facebook_.PublishToFeedInBackground(engine::Dictionary(), false);
    facebook_.InviteFriends("Come");
    // The adapter fills in the second argument, which Java receives as an empty text.
    facebook_.SendAppInvite("app");
    // The player's name goes into a query, so its ampersand must arrive as %26 or it would end the
    // field.
    facebook_.PostOpenGraphStoryBoardInFB("paw", "win", "prize", "http://x/", "A&B", "i");
    facebook_.PostOpenGraphStoryExplicit("a", "b", "c", "d", true);
    // Passes the keys of the dictionary without their values, and GET as the method.
    facebook_.CreateCustomGraphAPICall("me", story);
    facebook_.FbLogEvent("spin", 1.5, story);
    facebook_.ShowFBLikeButton("page", 10, 20);
    facebook_.HideFBLikeButton();

    // The arguments are checked as Java logs them, so a swapped pair shows up even where the types
    // agree. For the event, the two lists come before its name and value.
    for (const char* line : {
             "PublishToFeed [[name, link], [Big win, L]]",
             "PublishToFeedInBackground [[], [], false]",
             "InviteFriends [Come]",
             "SendAppInvite [app, ]",
             "[me/paw:win, prize, http://x/action/action.php?playerName=A%26B&imageURL=i&actionType=win]",
             "QVPublishOpenGraphStoryExplicit [a, b, c, d, true]",
             "QVCustomGraphAPICall [me, GET, [name, link]]",
             "FbLogEvent [[name, link], [Big win, L], spin, 1.5]",
             "ShowFBLikeButton [page, 216, 80]",
         }) {
        EXPECT_TRUE(log.Saw(line)) << line;
    }
}

TEST_F(FacebookBridge, EachNativePostsItsNotification) {
    // The middle part of the native method's name, and the text the watcher should give:
    // "LogInSuccess" stands for nativeLogInSuccessCallBack.
    const std::pair<std::string, std::string> natives[] = {
        {"LogInSuccess", "FBSessionLoginSuccess=true"},
        {"SessionStateOpened", "FBSessionLoginSuccess=true"},
        {"LogInFail", "FBSessionLoginFail=false"},
        {"LogOutSuccess", "FBSessionLogoutSuccess=true"},
        {"LogOutFailed", "FBSessionLogoutFail=true"},
        {"UserDetails", "FBUserDataRecievedNotification"},
        {"UserDetailsFetchFailed", "FBUserDataFetchFailedNotification"},
        {"FriendsReceived", "FBFriendsDataReceivedNotification"},
        {"FriendsFailed", "FBFriendsDataFailedNotification"},
        {"NonPlayingFriends", "FBNonPlayingFriendsDataReceivedNotification"},
        {"NonPlayingFriendsFailed", "FBNonPlayingFriendsDataFailedNotification"},
        {"InviteFailed", "FBInviteFailedNotification"},
        {"AppInvite", "FBAppInviteSuccessNotification"},
        {"AppInviteFailed", "FBAppInviteFailedNotification"},
        {"Published", "FBFeedPublishSuccessNotification"},
        {"PublishedFailed", "FBFeedPublishFailedNotification"},
        {"GetUserPermisionSuccess", "FBUserPermisionFetchedNotification"},
        {"GetUserPermisionFailed", "FBUserPermisionFailedNotification"},
        {"CustomGraphAPICallFailed", "FBCustomGraphAPIFailedNotification"},
    };
    for (const auto& [native, heard] : natives) {
        // Watches the name up to the equals sign. Without one, find gives npos and substr takes
        // the whole text. Naming one that is already watched does not make it heard twice.
        watcher_.Watch(heard.substr(0, heard.find('=')));
        kManager.Call(("native" + native + "CallBack").c_str());
        EXPECT_THAT(watcher_.Deliver(), ElementsAre(heard));
    }

    watcher_.Watch("FBCustomGraphAPISuccessNotification");
    // The call with true adds nothing to the two notifications already waiting, so three calls
    // deliver two.
    for (const bool replace : {false, false, true}) kManager.Call("nativeCustomGraphAPICallSuccessCallBack", replace);
    EXPECT_EQ(watcher_.Deliver().size(), 2u);
}

TEST_F(FacebookBridge, SplitsTheInvitedIds) {
    watcher_.Watch("FBInviteSuccessNotification");
    // Brackets and spaces are dropped and an item ends at each comma. What follows the last comma
    // counts only if it is not empty, so "11," gives one ID and "," gives one empty text, while
    // the gap in "1,,2" is kept.
    const std::pair<const char*, Texts> cases[] = {
        {"[11, 22,33]", {"11", "22", "33"}}, {"11,", {"11"}}, {"[]", {}}, {"1,,2", {"1", "", "2"}}, {",", {""}}};
    for (const auto& [list, ids] : cases) {
        kManager.Call("nativeInvitedCallBack", list);
        // Stops the test here if nothing came, since the next line dereferences the last data.
        ASSERT_EQ(watcher_.Deliver().size(), 1u);
        EXPECT_EQ(tessaly::TextsOf(dynamic_cast<engine::Array&>(*watcher_.LastData())), ids) << list;
    }
}

}  // namespace
}  // namespace quorvel
