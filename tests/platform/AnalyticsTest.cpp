#include "DataManagers/UserData.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/analytics/TSYInHouseAnalytics.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/support/Inbox.h"
#include "tests/support/JavaSide.h"
#include "tests/support/TestClock.h"

namespace {

using Events = tessaly::QuorvelAnalyticsManager;
using Server = support::LoopbackServer;
using Tracker = tessaly::TSYInHouseAnalytics;

constexpr char kQueueFile[] = "TSYInHouseAnalyticsDataQueue.json";

void Track(const std::string& value) {
    Tracker::TrackInhouseAnalytics("c", "a", "l", value, "2", "3", "4", "5", "6");
}

std::string Event(const std::string& jsonValue) {
    return R"({"app_id":"app","user_id":"user","platform":"android","category":"c","action":"a","opt_label":"l",)"
           R"("opt_value1":")" +
           jsonValue + R"(","opt_value2":"2","opt_value3":"3","coins":"4","xp":"5","other":"6"})";
}

std::string Batch(const std::string& events) {
    return "QuorvelAnalyticsTracker=[" + events + "]";
}

void AwaitReply() {
    ASSERT_TRUE(support::DeliverUntil([] { return !Tracker::GetInStance().getPostDataConnection(); }));
}

TEST(Analytics, ABatchLeavesTheQueueOnlyOnAReplyThatBeginsWithOne) {
    const support::TestClock clock;
    support::JavaSide java;
    Server server;
    server.AnswerWith({Server::Reply("0"), Server::Reply("1 thanks")});
    Tracker::Initialize("app", "user", "android", server.Url());
    auto& tracker = Tracker::GetInStance();
    Track("A");
    Track("B");
    tracker.ProcessQueue();
    AwaitReply();

    Track("C");
    tracker.ProcessQueue();
    Track("D");
    tracker.ProcessQueue();  // a post is in flight
    AwaitReply();
    tracker.ProcessQueue();
    AwaitReply();
    tracker.ProcessQueue();  // nothing is queued
    AwaitReply();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].body, Batch(Event("A") + "," + Event("B")));
    EXPECT_EQ(requests[1].body, Batch(Event("A") + "," + Event("B") + "," + Event("C")));
    EXPECT_EQ(requests[2].body, Batch(Event("D")));
    EXPECT_EQ(support::ReadFile(java.Document(kQueueFile)), "[]");
}

TEST(Analytics, EventsOutliveARestartUnchangedAndGoOutOnTheTimer) {
    support::RunLaunches({
        [] {
            const support::TestClock clock;
            support::JavaSide java;
            support::WriteFile(java.Document(kQueueFile), "[\"damaged");
            Tracker::Initialize("app", "user", "android", "");
            Track("say \"hi\" \\ é\n");
            Tracker::GetInStance().ProcessQueue();
            AwaitReply();
            Track("B");
            EXPECT_TRUE(support::ReadFile(java.Document(kQueueFile)).starts_with(R"(["{\\\"app_id\\\":)"));
        },
        [] {
            support::TestClock clock;
            support::JavaSide java;
            Server server;
            server.AnswerWith({Server::Reply("1")});
            Tracker::SetServerUrl(server.Url());
            clock.Advance(std::chrono::seconds(5));
            ASSERT_TRUE(support::DeliverUntil([] { return Tracker::GetInStance().getQueueData().empty(); }));
            EXPECT_EQ(server.Requests().at(0).body, Batch(Event(R"(say \"hi\" \\ é\n)") + "," + Event("B")));
        },
    });
}

TEST(Analytics, EventsCarryThePlayersTotalsAsWholeNumbers) {
    support::JavaSide java;
    auto& user = vodezeri::UserData::GetInstance();
    user.SetTotalCoins(5'000'000'000);
    user.SetXP(70);
    user.IncrementTotalSpins(8);
    Events::TrackStartSession(3, "1.0");
    EXPECT_EQ(Tracker::GetInStance().getQueueData().back(),
              R"({"app_id":"","user_id":"","platform":"","category":"player_action","action":"start_session",)"
              R"("opt_label":"","opt_value1":"3","opt_value2":"5000000000","opt_value3":"1.0",)"
              R"("coins":"5000000000","xp":"70","other":"8"})");
}

}  // namespace
