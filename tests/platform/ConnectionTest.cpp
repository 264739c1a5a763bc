/*
 * Checks how a JSON-RPC connection and a plain poster turn HTTP answers into texts, against a
 * server that runs inside the test process. A request goes out through SendData, its outcome is
 * posted as a "reply" notification, and the inbox hands over what has been delivered. The server
 * address in Settings and HttpClient::timeoutTimer are global, so a value set by one test stays
 * until something sets it again.
 */
#include "platform/Settings.h"
#include "platform/net/DataConnection.h"
#include "platform/net/HttpClient.h"
#include "platform/net/TSYHTTPClient.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/support/Inbox.h"
#include "tests/support/TempFolder.h"

namespace {

using Json::Rpc::HttpClient;
using vodezeri::DataConnection;
using Server = support::LoopbackServer;
using Texts = support::Inbox::Texts;

class Connection : public testing::Test {
protected:
    // The server has its port by now, since members are built before this body runs. Setting the
    // address for each test also undoes a dead one left by an earlier test.
    Connection() { LeadTo(server_.Url()); }

    static void LeadTo(const std::string& url) { tessaly::Settings::GetInstance().serverUrl = url; }

    // The wait comes first, because an outcome posted after the delivery would be missing from the
    // result.
    Texts Settle() {
        EXPECT_TRUE(support::WaitUntil([] { return !DataConnection::IsAnyRequestRunning(); }));
        support::DeliverNotifications();
        return replies_.Take();
    }
    // Settles after each request, since a second SendData during a running one gives "SKIP". A
    // request that posts no reply adds nothing, so the result can be shorter than times.
    Texts Send(int times = 1) {
        Texts outcomes;
        while (times-- > 0) {
            connection_.SendData("{}", "reply");
            for (const auto& outcome : Settle()) outcomes.push_back(outcome);
        }
        return outcomes;
    }

    // Declared before the connection, so it is destroyed after it.
    Server server_;
    DataConnection connection_;
    support::Inbox replies_{"reply"};
    support::Inbox lost_{vodezeri::kServerConnectionLostNotification};
};

TEST_F(Connection, PostsJsonRpcAndHandsBackTheWholeBody) {
    // Too long for a single network packet, so the pieces have to be joined.
    const std::string body(300'000, 'r');
    server_.AnswerWith({[&](const auto&, auto& response) { response.set_content(body, "application/json"); }});
    // Compared inside EXPECT_TRUE so that a mismatch does not print 300,000 characters.
    EXPECT_TRUE(Send() == Texts{body});

    const auto request = server_.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.path + " " + request.body, "POST /server.php {}");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json-rpc");
    EXPECT_EQ(request.get_header_value("Accept"), "application/json-rpc");
    EXPECT_EQ(request.get_header_value("Accept-Encoding"), "gzip");
}

TEST_F(Connection, EveryFailureIsAnErrorAndLeavesNothingBehind) {
    for (const auto& failure :
         {Server::Reply(""), Server::Reply("page", 400), Server::Reply("page", 503), Server::CutOff("half a reply")}) {
        // The good answer after each failure shows that no part of the failed one, such as the
        // half reply, leaks into the next outcome.
        server_.AnswerWith({failure, Server::Reply("fine")});
        EXPECT_EQ(Send(2), (Texts{"ERROR", "fine"}));
    }
    const support::TempFolder folder;
    // The connection appends /server.php to the address, so the file URL names a file that exists,
    // and the error cannot come from its absence.
    folder.Write("server.php", "a local file");
    for (const std::string& url : {std::string(support::kDeadUrl), "file://" + folder.Path().string()}) {
        LeadTo(url);
        EXPECT_EQ(Send(), Texts{"ERROR"}) << url;
    }
}

TEST_F(Connection, IsLostAtEverySixthErrorInARow) {
    // The second round shows that the count starts again after a loss and that HasGivenUp goes
    // back to false with new errors.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Send(5), Texts(5, "ERROR"));
        EXPECT_FALSE(connection_.HasGivenUp());
        // The sixth error posts the lost notification instead of a reply.
        EXPECT_EQ(Send(), Texts{});
        EXPECT_EQ(lost_.Take().size(), 1U);
        EXPECT_TRUE(connection_.HasGivenUp());
    }
}

TEST_F(Connection, SkipsARequestWhileBusyWhichRestartsTheErrorCount) {
    // The server answers 404 by default, so these are five errors, one short of a loss.
    Send(5);
    server_.Hold(true);
    connection_.SendData("{}", "reply");
    connection_.SendData("dropped", "reply");
    EXPECT_EQ(replies_.Take(1), Texts{"SKIP"});
    server_.Hold(false);
    EXPECT_EQ(Settle(), Texts{"ERROR"});
    EXPECT_EQ(Send(4), Texts(4, "ERROR"));
    // Five, the held one and four more make ten, so "dropped" never reached the server. Without
    // the restart, the held request would have been the sixth error.
    EXPECT_EQ(server_.Requests().size(), 10U);
}

TEST_F(Connection, IsIdleByTheTimeItsOutcomeArrives) {
    server_.AnswerWith({Server::Reply("fine")});
    for (int round = 0; round < 100; ++round) {
        connection_.SendData("{}", "reply");
        Texts outcomes;
        // Delivers by hand, because Settle would wait for the idle state that is being tested. A
        // connection still busy here would answer the next round with "SKIP".
        for (; outcomes.empty(); outcomes = replies_.Take()) support::DeliverNotifications();
        ASSERT_EQ(outcomes, Texts{"fine"});
    }
    Settle();
}

TEST_F(Connection, PurgedOrDestroyedPostsNothingForItsRequest) {
    server_.AnswerWith({Server::Reply("stale"), Server::Reply("stale"), Server::Reply("fresh")});
    server_.Hold(true);
    // The temporary connection is destroyed at the end of this statement, while its request is on
    // its way or held.
    DataConnection().SendData("{}", "reply");
    connection_.SendData("{}", "reply");
    // Answers are dealt out on arrival, so both old requests must be in before the third is sent,
    // or "fresh" could go to one of them.
    server_.Requests(2);
    connection_.setIsThreadRunning(false);
    EXPECT_TRUE(DataConnection::IsAnyRequestRunning());

    connection_.SendData("{}", "reply");
    server_.Requests(3);
    server_.Hold(false);
    EXPECT_EQ(Settle(), Texts{"fresh"});
}

TEST_F(Connection, WaitsLongerAfterASilentTimeOutAndForGoodAfterTheThird) {
    server_.AnswerWith({Server::Reply("fine")});
    // The limit expected after good data: back to 45 twice, then left at 60.
    for (const int timeoutAfterData : {45, 45, 60}) {
        HttpClient::timeoutTimer = 1;
        server_.Hold(true);
        EXPECT_EQ(Send(), Texts{"ERROR"});
        EXPECT_EQ(HttpClient::timeoutTimer, 60);
        server_.Hold(false);
        EXPECT_EQ(Send(), Texts{"fine"});
        EXPECT_EQ(HttpClient::timeoutTimer, timeoutAfterData);
    }
}

TEST_F(Connection, OutlastsItsTimeOutWhileDataKeepsComing) {
    // 35 drops at 100 ms take 3.5 s, longer than the limit of 3 set below, while the gap between
    // two drops stays far under it.
    constexpr std::size_t kDrops = 35;
    const auto drip = [](std::size_t, std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return sink.write("d", 1);
    };
    server_.AnswerWith({[&](const auto&, auto& response) { response.set_content_provider(kDrops, "drops", drip); }});
    HttpClient::timeoutTimer = 3;
    EXPECT_EQ(Send(), Texts{std::string(kDrops, 'd')});
}

TEST_F(Connection, ThePlainPosterHandsOverAnyPageAndErrorsOnlyWithoutOne) {
    // The length 9 keeps the text behind the null byte in the body. The poster's reply still ends
    // at that byte, and status 500 does not make it an error.
    server_.AnswerWith({Server::Reply(std::string("page\0rest", 9), 500)});
    tessaly::TSYHTTPClient::SendDataToServer(server_.Url(), "agent", "a=1", "reply");
    EXPECT_EQ(replies_.Take(1), Texts{"page"});
    const auto request = server_.Requests().at(0);
    EXPECT_EQ(request.body, "a=1");
    EXPECT_EQ(request.get_header_value("User-Agent"), "agent");

    tessaly::TSYHTTPClient::SendDataToServer(support::kDeadUrl, "a=1", "reply");
    EXPECT_EQ(replies_.Take(1), Texts{"ERROR"});
}

}  // namespace
