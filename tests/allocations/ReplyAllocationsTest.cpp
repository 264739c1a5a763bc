/*
 * Sends a request to a loopback server and counts what the game thread allocates while the reply
 * is delivered to its handler.
 */
#include "tests/allocations/AllocationCounter.h"

#ifdef PAWFALL_COUNTS_ALLOCATIONS

#include <gtest/gtest.h>

#include "DataManagers/requests/ServerRequest.h"
#include "platform/Settings.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/support/Inbox.h"

namespace vodezeri {
namespace {

// The connection's worker parses a reply, so the frame where it lands only reads it.
TEST(ReplyAllocations, NoneOnTheGameThreadWhereAReplyIsHandled) {
    support::LoopbackServer server;
    server.AnswerWith({support::LoopbackServer::Reply(R"({"result":{"success":1,"coins":3},"id":1})")});
    tessaly::Settings::GetInstance().serverUrl = server.Url();
    ServerRequest request("User.getData", "kReply", OnError::Retry);

    int allocations = -1;
    std::int64_t coins = 0;
    // Each round overwrites the count, so the expectation after the loop judges the second reply
    // alone.
    for (const int reply : {1, 2}) {  // the first reply may grow the notification centre's lists
        bool confirmed = false;
        request.Send(request.Text("tester"), {.onReply = [&](const ServerReply& answer) {
                         confirmed = answer.Confirms();
                         coins = answer.Result()["coins"].Number().value_or(0);
                     }});
        // The worker must have finished before the first reading, so that only the delivery falls
        // between the two readings of the counter.
        ASSERT_TRUE(support::WaitUntil([] { return !DataConnection::IsAnyRequestRunning(); }));
        const int before = support::AllocationsOnThisThread();
        support::DeliverNotifications();
        allocations = support::AllocationsOnThisThread() - before;
        // Without this check, a delivery that never reached the handler would also count no
        // allocations and pass.
        ASSERT_TRUE(confirmed) << "reply " << reply;
    }
    EXPECT_EQ(coins, 3);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace vodezeri

#endif
