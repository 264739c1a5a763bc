/*
 * Tests the native adapter for device, storage, links, dialogs and reminders together with the
 * Java side it calls. JavaSide stands in for the running app: adapter calls go to it, and the
 * tests read there which links, dialogs and settings came out. In the other direction,
 * kMiscManager calls native methods as Java would, and their effects show up as notifications,
 * stored values or requests. MiscAdapter is a singleton, so the storage tests run their steps
 * through RunLaunches to see what outlives a launch.
 */
#include "platform/bridges/MiscAdapter.h"

#include <gmock/gmock.h>

#include <limits>

#include "DataManagers/UserData.h"
#include "engine/jni/JavaClass.h"
#include "platform/Settings.h"
#include "platform/bridges/MessageUIAdapter.h"
#include "platform/bridges/MiscManagerJni.h"
#include "tests/support/JavaSide.h"
#include "tests/support/NotificationWatcher.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/Wait.h"

namespace tessaly {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The class whose native methods the tests call in Java's place.
const engine::jni::JavaClass kMiscManager{"com/varivovuzura/Pawfall/MiscManager"};

// Holds the characters that matter to a file of key=value lines with percent escapes, and some
// that take several bytes. It serves as key and as value.
constexpr char kAwkwardText[] = "a=b\nc%20 \"é\" 🐾";
// Below the 32-bit minimum of -2,147,483,648, so a path that narrows it to int would change it.
constexpr std::int64_t kManyCoins = -5'000'000'000;

MiscAdapter& Misc() {
    return MiscAdapter::GetInstance();
}

TEST(KeyValueStore, KeepsEveryTypeAndTheDeviceIdAcrossARestart) {
    RunLaunches({[] {
                     const JavaSide java;
                     EXPECT_TRUE(Misc().GetBoolean("sound", true));
                     EXPECT_EQ(Misc().GetInteger("count", -7), -7);
                     EXPECT_EQ(Misc().GetLong("coins", kManyCoins), kManyCoins);
                     // Nothing is stored yet, so these four reads must give back their fallbacks.
                     EXPECT_EQ(Misc().GetString(kAwkwardText, "EMPTY"), "EMPTY");
                     Misc().SaveBoolean("sound", false);
                     Misc().SaveBoolean("rated", true);
                     Misc().SaveInteger("count", std::numeric_limits<int>::min());
                     Misc().SaveLong("coins", kManyCoins);
                     Misc().SaveString(kAwkwardText, kAwkwardText);
                     Misc().SaveString("nothing", "");
                     // Carries the ID over to the second launch, where Recall fetches it for
                     // comparison.
                     Remember("device", Misc().GetDeviceID());
                 },
                 [] {
                     const JavaSide java;
                     EXPECT_FALSE(Misc().GetBoolean("sound", true));
                     // Booleans can be read as integers 0 and 1. The fallback -1 would show that
                     // the key was not found.
                     EXPECT_EQ(Misc().GetInteger("sound", -1), 0);
                     EXPECT_EQ(Misc().GetInteger("rated", -1), 1);
                     EXPECT_EQ(Misc().GetInteger("count", 0), std::numeric_limits<int>::min());
                     EXPECT_EQ(Misc().GetLong("coins", 0), kManyCoins);
                     EXPECT_EQ(Misc().GetString(kAwkwardText, ""), kAwkwardText);
                     // A stored empty text differs from a missing key, which would give "EMPTY".
                     EXPECT_EQ(Misc().GetString("nothing", "EMPTY"), "");
                     EXPECT_THAT(Misc().GetDeviceID(), testing::MatchesRegex("[0-9a-f]{16}"));
                     EXPECT_EQ(Misc().GetDeviceID(), Recall("device"));
                 }});
}

TEST(KeyValueStore, SurvivesADamagedFileWithItsGoodLines) {
    RunLaunches({[] {
        // Three lines are damaged: one has no equals sign, one has an escape that is not
        // hexadecimal, and one ends inside its escape. The lines between them must still load.
        WriteFile(DataFolder().Path() / "settings.txt", "\xff\xfe junk\nbad=%zz\ncount=3\ntext=abc\ncut=%E");
        // Has to exist before JavaSide, because the damaged lines are counted below before the
        // first read through the adapter.
        const LogWatcher log;
        const JavaSide java;
        EXPECT_EQ(log.Count("damaged line"), 3);
        EXPECT_EQ(Misc().GetInteger("count", 0), 3);
        // A text that is no number gives the fallback, just like a missing key.
        EXPECT_EQ(Misc().GetInteger("text", 9), 9);
        EXPECT_EQ(Misc().GetString("bad", "none"), "none");
    }});
}

TEST(MiscAdapter, GivesNeutralValuesRatherThanTheFallbackWithoutJava) {
    RunLaunches({[] {
        // Without a JavaSide the fallbacks true, 5 and "EMPTY" are ignored, so a caller cannot
        // tell this case from a stored false, 0 or empty text.
        EXPECT_FALSE(Misc().GetBoolean("sound", true));
        EXPECT_EQ(Misc().GetLong("coins", 5), 0);
        EXPECT_EQ(Misc().GetString("name", "EMPTY"), "");
        EXPECT_FALSE(Misc().IsConnectedToNetwork());
    }});
}

TEST(MiscAdapter, DescribesTheDevice) {
    JavaSide java;
    EXPECT_THAT(Misc().GetGameVersionName(), testing::MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+)"));
    EXPECT_GE(std::stoi(Misc().GetGameVersion()), 10000);
    EXPECT_THAT(Misc().GetDeviceModel(), HasSubstr("Linux"));

    EXPECT_TRUE(Misc().IsConnectedToNetwork());
    java.SetOnline(false);
    EXPECT_FALSE(Misc().IsConnectedToNetwork());
    Misc().KeepScreenOn(true);
    EXPECT_TRUE(java.KeepsScreenOn());
    EXPECT_TRUE(Misc().isMainThread());
    // Joined at once, so the check in the other thread is over before the test goes on.
    std::thread([] { EXPECT_FALSE(Misc().isMainThread()); }).join();

    // Half a second at 8000 bytes a second.
    const std::string header(
        "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xa0\x0f\0\0", 44);
    // The length 44 is passed for the header because it holds null bytes that would end the string
    // early. The 4000 bytes added here give the 500 ms expected next.
    WriteFile(java.Document("beep.wav"), header + std::string(4000, 'x'));
    EXPECT_EQ(Misc().GetAudioFileDuration(java.Document("beep.wav")), 500);
    // Takes a bare name in the document folder, while the duration call takes a full path. A
    // missing file has the duration 0.
    RemoveFileJni("beep.wav");
    EXPECT_EQ(Misc().GetAudioFileDuration(java.Document("beep.wav")), 0);
}

TEST(MiscAdapter, OpensOnlyWebAndMailLinks) {
    const JavaSide java;
    // None of these may turn up in the exact list below. The scheme is what counts, and its letter
    // case does not matter, as the next link shows.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", ""}) Misc().OpenURL(url);
    Misc().OpenURL("HTTPS://a.example/?x=$(ls)");
    Misc().OpenFacebookPage("12", "http://b.example");
    Misc().ShowWebView("http://c.example");
    Misc().LikeScreenView("http://d.example");
    Misc().CrossPromoView("http://e.example");
    // The ampersand must be escaped, or "attach=c" would become a field of its own in the mail
    // link.
    MessageUIAdapter().ShowEmailUI("a b&attach=c");
    EXPECT_THAT(java.OpenedLinks(),
                ElementsAre("HTTPS://a.example/?x=$(ls)", "http://b.example", "http://c.example", "http://d.example",
                            "http://e.example", "mailto:?subject=Pawfall%20Slots&body=a%20b%26attach%3Dc"));
}

TEST(MiscAdapter, SendsTheEndOfTheUserIdToTheSupportSite) {
    JavaSide java;
    ASSERT_TRUE(java.Activity().SetSetting("supportSiteUrl", "https://help.example"));
    ASSERT_TRUE(java.Activity().SetSetting("supportAppId", "123456789012345"));
    // The last ten characters of the ID are sent: "x0123456789" has eleven and loses its first.
    // The cut comes before the escaping, since the third ID grows to twenty characters and is
    // still sent whole. Escaped, its "&ver=9" cannot pass for the version field.
    const std::pair<const char*, std::string> cases[] = {
        {"0123456789", "0123456789"}, {"x0123456789", "0123456789"}, {"a&ver=9 é", "a%26ver%3D9%20%C3%A9"}};
    for (const auto& [userId, sent] : cases) {
        vodezeri::UserData::GetInstance().SetUserID(userId);
        Misc().ShowSupportWebView();
        EXPECT_EQ(java.OpenedLinks().back(), "https://help.example/open.php?appid=123456789012345_android&uid=" + sent +
                                                 "&ver=" + Misc().GetGameVersionName());
    }
}

TEST(MiscAdapter, ShowsDialogsInTurnAndActsOnlyOnTheirButton) {
    JavaSide java;
    Misc().ShowAlert("Hello", "World");
    // Waits behind the first dialog, and appears once that one is answered.
    Misc().ShowNativeForceUpdateAlert("Update", "Please", "Go", "https://store.example");
    EXPECT_EQ(java.ShownDialog().value().title, "Hello");
    java.AnswerDialog(0);
    EXPECT_EQ(java.ShownDialog().value().message, "Please");
    EXPECT_THAT(java.ShownDialog().value().buttons, ElementsAre("Go"));
    java.AnswerDialog(0);
    // The first dialog's button opened nothing, so the store link is the single entry.
    EXPECT_THAT(java.OpenedLinks(), ElementsAre("https://store.example"));

    // The button that quits comes last, so that the two checks before it cannot be affected by it.
    for (const int button : {desktop::Shell::kNoButton, 1, 0}) {
        Misc().ShowQuitAlert();
        java.AnswerDialog(button);
        EXPECT_EQ(java.HasQuit(), button == 0);
    }
}

// JavaSide fails the test for a method that is not found.
TEST(MiscAdapter, FindsTheMethodsForWhatADesktopLacks) {
    const JavaSide java;
    const LogWatcher log;
    EXPECT_FALSE(MessageUIAdapter().IsMessagingSupported());
    EXPECT_EQ(Misc().GetPushRegId(), "");
    MessageUIAdapter().ShowMessageUI();
    Misc().HideWebView();
    Misc().SetLocalNotificationForHourlyBonus();
    Misc().SetLocalNotificationForHourlyBonusWithTimeRemaining(1234);
    Misc().CancelAllLocalNotification();
    for (const auto call : {ShowLoaderJni, HideLoaderJni, ShowSearchJni, HideSearchJni}) call();
    // The remaining time reaches the Java side unchanged, as seconds.
    EXPECT_TRUE(log.Saw("a reminder in 1234 s"));
}

TEST(MiscAdapter, SendsTheFeedbackFormsTextOnce) {
    const JavaSide java;
    TestNetwork network;
    Settings::GetInstance().serverUrl = network.Url();
    NotificationWatcher frames;

    // The open form is what allows one text to be sent. The second text comes without a new form
    // and must be dropped.
    Misc().ShowNativeCustFeedbackAlert();
    kMiscManager.Call("nativeTextCallBack", "More dogs");
    frames.Deliver();
    kMiscManager.Call("nativeTextCallBack", "Fewer dogs");
    // Waiting for the repeated request also gives a wrongly accepted second text time to reach the
    // network.
    ASSERT_TRUE(WaitUntil([&] {
        frames.Deliver();
        return network.Requests("User.sendDebugInfo").size() >= 2;  // no server answers, so it is sent again
    }));
    EXPECT_THAT(network.Requests().front().body, HasSubstr("More dogs"));
    EXPECT_THAT(network.Requests("Fewer dogs"), IsEmpty());
}

TEST(MiscAdapter, NotesACrossPromotionReward) {
    const JavaSide java;
    NotificationWatcher watcher{"CROSS_PROMO_REWARD_COIN"};
    kMiscManager.Call("nativeCrossPromoCallBack");
    // The reward is both stored under a key and announced, so it can still be found when nobody
    // hears the notification.
    EXPECT_TRUE(Misc().GetBoolean("AddCrossPromoCoins", false));
    EXPECT_THAT(watcher.Deliver(), ElementsAre("CROSS_PROMO_REWARD_COIN"));
}

TEST(MiscAdapter, GivesAnEmptyTextureForAFileThatIsNoPicture) {
    const OffscreenWindow window;
    const JavaSide java;
    const TempFolder folder;
    // A valid file first, to show that the empty textures below come from the files' content or
    // absence.
    EXPECT_EQ(Misc().GetImageFromPath(folder.Write("a.png", Picture(3, 2, kRed).ToPng()))->PixelWidth(), 3);
    // The result is an empty texture and not null, so callers have to ask IsEmpty.
    EXPECT_TRUE(Misc().GetImageFromPath(folder.Write("b.png", "<html>"))->IsEmpty());
    EXPECT_TRUE(Misc().ConvertImageFileToTexture(folder / "missing.png")->IsEmpty());
}

}  // namespace
}  // namespace tessaly
