/*
 * Drives the in-house tracker from a tracked event to the HTTP body that arrives at a loopback
 * server, and checks what stays in the queue and in its file along the way. Tests fill the queue
 * through Track, setQueueData or a prepared file, call ProcessQueue to start a post, then
 * AwaitReply before looking at the result. The tracker is one shared instance, so its server URL
 * and ids come from Initialize or SetServerUrl in the test at hand. Expected text is built by
 * Event, Batch, Joined and QueueFile and compared as exact strings, so field order and escaping
 * count.
 */
#include <chrono>
#include <numeric>

#include "DataManagers/UserData.h"
#include "TSYEngine/JSON/JsonEscape.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/analytics/TSYInHouseAnalytics.h"
#include "server/ContentMethods.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/support/Inbox.h"
#include "tests/support/JavaSide.h"
#include "tests/support/LogWatcher.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

namespace {

using Events = tessaly::QuorvelAnalyticsManager;
using Server = support::LoopbackServer;
using Tracker = tessaly::TSYInHouseAnalytics;

constexpr char kQueueFile[] = "TSYInHouseAnalyticsDataQueue.json";

// Takes the raw value, while Event takes the same value already escaped for JSON. The other
// arguments are fixed to match the fields that Event spells out, so the two must change together.
void Track(const std::string& value) {
    Tracker::TrackInhouseAnalytics("c", "a", "l", value, "2", "3", "4", "5", "6");
}

std::string Event(const std::string& jsonValue) {
    return R"({"app_id":"app","user_id":"user","platform":"android","category":"c","action":"a","opt_label":"l",)"
           R"("opt_value1":")" +
           jsonValue + R"(","opt_value2":"2","opt_value3":"3","coins":"4","xp":"5","other":"6"})";
}

// The body as posted: a form field whose value is a JSON array. The server stores only the array,
// which is why tests that read Batches compare without this prefix.
std::string Batch(const std::string& events) {
    return "QuorvelAnalyticsTracker=[" + events + "]";
}

// Needs a non-empty range, because the first event is the starting value. Moving the accumulated
// string lets each step append to the same buffer, which matters when tens of thousands of events
// are joined.
std::string Joined(std::vector<std::string>::const_iterator begin, std::vector<std::string>::const_iterator end) {
    return std::accumulate(std::next(begin), end, *begin,
                           [](std::string all, const std::string& event) { return std::move(all) + "," + event; });
}

// The file as every version of the game writes it: a JSON array of the entries, each escaped once more.
std::string QueueFile(const std::vector<std::string>& entries) {
    // Each entry is followed by a comma and the last comma becomes the closing bracket, so at
    // least one entry is needed.
    std::string file = "[";
    for (const std::string& entry : entries) file += TSYJson::Quote(TSYJson::Escape(entry)) + ",";
    file.back() = ']';
    return file;
}

// The game server on loopback, with the batches of events that it has stored.
class TrackerServer {
public:
    TrackerServer() : server_(Options(folder_)) {}

    std::string Url() const { return server_.Url() + server::kTrackerPath; }
    std::vector<std::string> Batches() const {
        // Opens the server's own database file by the same path that Options gave it. Ordering by
        // id returns the batches in the order they were stored.
        server::Database database(Options(folder_).dataFolder / "server.sqlite");
        auto rows = database.Query("SELECT batch FROM events ORDER BY id");
        std::vector<std::string> batches;
        while (rows.Next()) batches.push_back(rows.Text(0));
        return batches;
    }

private:
    // Static because the constructor calls it before server_ exists.
    static server::ServerOptions Options(const support::TempFolder& folder) {
        server::ServerOptions options;
        options.dataFolder = folder / "data";
        options.servedFolder = folder.Path();
        return options;
    }

    // Must stay declared before server_: it is built first, as the server's options need its path,
    // and destroyed last, after the server is gone.
    support::TempFolder folder_;
    server::GameServer server_;
};

// Returns once no post is in flight, so it also passes when ProcessQueue had nothing to send. The
// assertion leaves only this helper, and a test goes on after a timeout with the failure recorded.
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

    // The reply "0" left A and B queued, so the next post carries A, B and C.
    Track("C");
    tracker.ProcessQueue();
    // D arrives while A, B and C are in flight. The accepting reply may remove only the events
    // that were sent, and D must follow alone in the third post.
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
    // Polled, since the file may be written after the reply has been handled.
    EXPECT_TRUE(support::WaitUntil([&java] { return support::ReadFile(java.Document(kQueueFile)) == "[]"; }));
}

TEST(Analytics, EventsOutliveARestartUnchangedAndGoOutOnTheTimer) {
    support::RunLaunches({
        [] {
            const support::TestClock clock;
            support::JavaSide java;
            // An unreadable file from an earlier launch must not stop new events from being queued
            // and saved.
            support::WriteFile(java.Document(kQueueFile), "[\"damaged");
            Tracker::Initialize("app", "user", "android", "");
            Track("say \"hi\" \\ é\n");
            Tracker::GetInStance().ProcessQueue();
            AwaitReply();
            Track("B");
            Tracker::SaveQueuedData();  // as the game goes to the background
            // Escaped twice, a quote in an event becomes a backslash and a quote, then three
            // backslashes and a quote in the file.
            EXPECT_TRUE(support::ReadFile(java.Document(kQueueFile)).starts_with(R"(["{\\\"app_id\\\":)"));
        },
        [] {
            support::TestClock clock;
            support::JavaSide java;
            Server server;
            server.AnswerWith({Server::Reply("1")});
            Tracker::SetServerUrl(server.Url());
            // Nothing calls ProcessQueue in this launch; moving the clock on by five seconds sets
            // off the post. Initialize is not called either, yet the body holds the ids, because
            // they were saved inside each event.
            clock.Advance(std::chrono::seconds(5));
            ASSERT_TRUE(support::DeliverUntil([] { return Tracker::GetInStance().getQueueData().empty(); }));
            EXPECT_EQ(server.Requests().at(0).body, Batch(Event(R"(say \"hi\" \\ é\n)") + "," + Event("B")));
        },
    });
}

// The queue's length stands in for a long time offline.
TEST(Analytics, AnEventCostsLittleHoweverLongTheQueueAndPastItsBoundTheOldestGo) {
    const support::TestClock clock;
    support::JavaSide java;
    const support::LogWatcher log;
    Tracker::Initialize("app", "user", "android", "");
    auto& tracker = Tracker::GetInStance();
    std::vector<std::string> queue;
    for (std::size_t event = 0; event < Tracker::kMostQueued; ++event) queue.push_back(Event(std::to_string(event)));
    tracker.setQueueData(queue);

    constexpr int kNewEvents = 100;
    const auto begin = std::chrono::steady_clock::now();
    for (int event = 0; event < kNewEvents; ++event) Track("new");
    // Rewriting the whole queue for each event takes a hundred times as long.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(250));

    const auto kept = tracker.getQueueData();
    ASSERT_EQ(kept.size(), Tracker::kMostQueued);
    // With events 0 to kMostQueued - 1 in a full queue, 100 new ones push out 0 to 99, so event
    // 100 is now the oldest.
    EXPECT_EQ(kept.front(), Event(std::to_string(kNewEvents)));
    EXPECT_EQ(kept.back(), Event("new"));
    EXPECT_EQ(log.Count("Analytics queue full"), 1) << "one line for many drops";
}

// The file as a game that was offline for days left it: each failed post joined all its events into the first entry.
TEST(Analytics, AQueueLargerThanTheServerTakesGoesOutInSeveralBatchesOnceOnline) {
    const support::TestClock clock;
    const TrackerServer server;
    support::JavaSide java;
    const support::LogWatcher log;
    std::vector<std::string> events;
    // Each with a value that looks like the seam between two events.
    for (int event = 0; event < 50'000; ++event) {
        // The quotes are escaped, so the braces and comma lie inside a string. Splitting a joined
        // entry at every such sequence would cut events in half.
        events.push_back(Event(std::to_string(event) + R"( \"},{\"[ )" + std::string(150, '.')));
    }
    // The first entry holds 49,990 events joined by commas and the last 10 stand alone, so loading
    // must split the first one to count and trim events correctly.
    std::vector<std::string> entries{Joined(events.begin(), events.end() - 10)};
    entries.insert(entries.end(), events.end() - 10, events.end());
    support::WriteFile(java.Document(kQueueFile), QueueFile(entries));
    ASSERT_GT(entries[0].size(), 16U << 20) << "the most that the server takes";

    Tracker::Initialize("app", "user", "android", "");
    auto& tracker = Tracker::GetInStance();
    tracker.ProcessQueue();  // offline still
    AwaitReply();
    Tracker::SetServerUrl(server.Url());
    // The limit on ticks ends the test with a failure if the queue never drains.
    for (int tick = 0; tick < 40 && !tracker.getQueueData().empty(); ++tick) {
        tracker.ProcessQueue();
        AwaitReply();
    }
    EXPECT_TRUE(tracker.getQueueData().empty());
    EXPECT_TRUE(log.Saw("dropped the oldest, 40000 in all"));
    EXPECT_TRUE(support::WaitUntil([&java] { return support::ReadFile(java.Document(kQueueFile)) == "[]"; }));

    const auto batches = server.Batches();
    // Holds only while the count of events, not the size in bytes, is what closes each batch.
    EXPECT_EQ(batches.size(), Tracker::kMostQueued / Tracker::kMostInABatch);
    std::string delivered;
    for (const std::string& batch : batches) {
        // Strips each batch's brackets and rejoins the events, so a lost, repeated or reordered
        // event shows up whatever batch it was in.
        delivered += (delivered.empty() ? "" : ",") + batch.substr(1, batch.size() - 2);
    }
    const std::string kept = Joined(events.end() - Tracker::kMostQueued, events.end());
    // Compared inside EXPECT_TRUE so that a failure prints two sizes and not megabytes of text.
    EXPECT_TRUE(delivered == kept) << delivered.size() << " bytes of " << kept.size() << " arrived";
}

// A batch stops short of its size in bytes, but never goes out empty.
TEST(Analytics, ABatchKeepsToItsSizeInBytes) {
    const support::TestClock clock;
    const TrackerServer server;
    support::JavaSide java;
    Tracker::Initialize("app", "user", "android", server.Url());
    const std::string half(Tracker::kLargestBatch / 2, '.');
    const std::string whole(Tracker::kLargestBatch, '.');
    auto& tracker = Tracker::GetInStance();
    // Event 1 and the first half fit together. A second half would pass the limit, because the
    // fields around the values add to it, so it starts a new batch. The whole-sized event is over
    // the limit by itself and still goes out, alone. Five events thus make four batches, one a
    // tick.
    tracker.setQueueData({Event("1"), Event(half), Event(half), Event(whole), Event("2")});
    for (int tick = 0; tick < 4; ++tick) {
        tracker.ProcessQueue();
        AwaitReply();
    }
    const std::vector<std::string> expected{"[" + Event("1") + "," + Event(half) + "]", "[" + Event(half) + "]",
                                            "[" + Event(whole) + "]", "[" + Event("2") + "]"};
    const auto batches = server.Batches();
    ASSERT_EQ(batches.size(), expected.size());
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        EXPECT_TRUE(batches[batch] == expected[batch])
            << "batch " << batch << " has " << batches[batch].size() << " bytes";
    }
}

TEST(Analytics, EventsCarryThePlayersTotalsAsWholeNumbers) {
    support::JavaSide java;
    auto& user = vodezeri::UserData::GetInstance();
    // Too large for 32 bits, so a narrowed total or one printed with an exponent or decimals would
    // not match.
    user.SetTotalCoins(5'000'000'000);
    user.SetXP(70);
    user.IncrementTotalSpins(8);
    Events::TrackStartSession(3, "1.0");
    // The ids and platform are empty because this test never calls Initialize. The coin total
    // appears twice, as opt_value2 and as coins, and the 8 spins arrive under other.
    EXPECT_EQ(Tracker::GetInStance().getQueueData().back(),
              R"({"app_id":"","user_id":"","platform":"","category":"player_action","action":"start_session",)"
              R"("opt_label":"","opt_value1":"3","opt_value2":"5000000000","opt_value3":"1.0",)"
              R"("coins":"5000000000","xp":"70","other":"8"})");
}

}  // namespace
