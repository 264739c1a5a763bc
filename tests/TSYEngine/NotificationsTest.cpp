/*
 * Exercises the notification centre, the thread wrapper and the timer pool. Posts are queued and
 * reach their observers only when DeliverNotifications runs, which stands for one frame of the
 * game thread. Timers are checked on the pool's own thread against a test clock, and those made
 * for the main thread hand their calls to that same delivery. The tests therefore step clock and
 * delivery separately to see at which stage a call happens.
 */
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <thread>

#include "TSYEngine/Threads/Thread.h"
#include "TSYEngine/Timers/TSYTimerPool.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/support/Inbox.h"
#include "tests/support/TestClock.h"

namespace {

using namespace std::chrono_literals;
using support::DeliverNotifications;
using support::Inbox;
using tessaly::TSYTimer;
using Texts = Inbox::Texts;

auto& Centre() {
    return tessaly::TSYNotificationCenter::sharedNotificationCenter();
}

void Post(const char* name, const std::string& text, bool replace = false) {
    Centre().postNotification(name, engine::MakeRef<engine::String>(text), replace);
}

// A second registration of the same observer for the same name is ignored, so "ping" produces only
// "echo". That text is posted during a delivery and so waits for the next one. The replacing post
// removes "1", the oldest, and joins the end of the queue.
TEST(Notifications, ArriveInOrderAFrameLaterAndReplaceOnlyTheOldest) {
    Inbox inbox("news");
    engine::Object echo;
    Centre().addObserver(
        &echo, [] { Post("news", "echo"); }, "ping");
    Centre().addObserver(
        &echo, [] { Post("news", "second registration"); }, "ping");
    Post("ping", "");
    Post("news", "1");
    Post("news", "2");
    Post("news", "3", true);
    EXPECT_EQ(inbox.Take(), Texts{});
    DeliverNotifications();
    EXPECT_EQ(inbox.Take(), (Texts{"2", "3"}));
    DeliverNotifications();
    EXPECT_EQ(inbox.Take(), Texts{"echo"});
}

TEST(Notifications, DuringADeliveryReachARemovedObserverButNotADestroyedOne) {
    auto first = engine::MakeRef<engine::Object>();
    std::optional<Inbox> removed;
    std::optional<Inbox> added;
    auto destroyed = engine::MakeRef<engine::Object>();
    const engine::WeakRef<engine::Object> firstAlive = first.get();
    // Runs while "1" is being delivered, ahead of the other observers because it was registered
    // first. It drops the last outside reference to its own observer, which has to survive until
    // the call returns.
    const auto upheaval = [&] {
        Centre().removeObserver(&*removed, "news");
        added.emplace("news");
        destroyed = nullptr;
        first = nullptr;
        EXPECT_TRUE(firstAlive);
    };
    Centre().addObserver(first.get(), upheaval, "news");
    removed.emplace("news");
    Centre().addObserver(
        destroyed.get(), [] { ADD_FAILURE() << "called after its end"; }, "news");

    Post("news", "1");
    Post("news", "2");
    DeliverNotifications();
    // The observers of "1" were settled when its delivery began, so the removed one still gets it
    // and the added one does not. For "2" it is the other way round.
    EXPECT_EQ(removed->Take(), Texts{"1"});
    EXPECT_EQ(added->Take(), Texts{"2"});
    EXPECT_FALSE(firstAlive);
}

TEST(Notifications, FromManyThreadsArriveWholeAndInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kPosts = 300;
    Inbox inbox("count");
    std::vector<std::jthread> posters;
    for (int thread = 0; thread < kThreads; ++thread) {
        posters.emplace_back([thread] {
            // Each number carries its thread and its place: 605 is post 5 of thread 2, as 605 /
            // 300 = 2 and 605 % 300 = 5.
            for (int i = 0; i < kPosts; ++i) Post("count", std::to_string(thread * kPosts + i));
        });
    }
    std::vector<int> next(kThreads);
    for (const auto& text : inbox.Take(kThreads * kPosts)) {
        const int number = std::stoi(text);
        ASSERT_EQ(number % kPosts, next.at(number / kPosts)++);
    }
    // The order check alone would not notice missing posts at the end of a thread's run; the final
    // counts do.
    EXPECT_EQ(next, std::vector<int>(kThreads, kPosts));
}

// The gate holds the thread inside Call until the test opens it. A joinable thread needs it open
// before Join, which waits for the end and passes on the value of Call. For a detached one it
// stays shut until afterwards: Join must return false at once, or the test would hang.
TEST(Threads, OnlyAJoinableOneIsWaitedFor) {
    struct Gate : system_util::ThreadArg {
        std::promise<void> open;
        void* Call() override {
            open.get_future().wait();
            return this;
        }
    };
    EXPECT_FALSE(system_util::Thread(nullptr).Start(true));
    for (const bool detached : {true, false}) {
        const auto gate = std::make_shared<Gate>();
        system_util::Thread thread(gate);
        ASSERT_TRUE(thread.Start(detached));
        void* result = nullptr;
        if (!detached) gate->open.set_value();
        EXPECT_EQ(thread.Join(&result), !detached);
        EXPECT_EQ(result, detached ? nullptr : gate.get());
        if (detached) gate->open.set_value();
    }
}

// Moves time by hand, so no test waits for real seconds. `calls_` needs no lock, because the
// timers that raise it run on the test's thread during a delivery.
class Timers : public testing::Test {
protected:
    // The pool checks in list order, so a timer that is added last and due at once fires after all the others.
    void PassTime(std::chrono::seconds time) {
        clock_.Advance(time);
        // Set on the pool's thread and read here, hence atomic. Once it is true, the pool has gone
        // through the timers added earlier at the new time.
        std::atomic<bool> passed = false;
        TSYTimer::setTimerWithDuration(
            0, &owner_, [&] { passed = true; }, false);
        ASSERT_TRUE(support::WaitUntil([&] { return passed.load(); }));
    }

    support::TestClock clock_;
    static inline engine::Object& owner_ = *new engine::Object;  // outlives the pool's thread
    int calls_ = 0;
};

// The 5.9 seconds count as 5. After 4 + 1 seconds the call is due but only handed over, and the
// count rises with the delivery that follows.
TEST_F(Timers, RepeatOnTheGameThreadInWholeSeconds) {
    clock_.Advance(400ms);
    const auto timer = TSYTimer::setTimerWithDurationInMainThread(
        5.9, &owner_, [this] { ++calls_; }, true);
    for (const int expected : {0, 1}) {
        PassTime(4s);
        DeliverNotifications();
        PassTime(1s);
        EXPECT_EQ(calls_, expected);
        DeliverNotifications();
        EXPECT_EQ(calls_, expected + 1);
    }
    PassTime(5s);
    timer->invalidate();
    DeliverNotifications();
    EXPECT_EQ(calls_, 3) << "a call already handed over still takes place";
}

TEST_F(Timers, EndWhenInvalidatedOrOrphanedAndTheThreadEndsWithThem) {
    const auto count = [this] { ++calls_; };
    TSYTimer::setTimerWithDurationInMainThread(2, &owner_, count, true)->invalidate();
    // The owner is a temporary that dies at the end of this statement, so the timer is orphaned
    // long before it is due.
    TSYTimer::setTimerWithDurationInMainThread(2, engine::MakeRef<engine::Object>().get(), count, true);
    PassTime(2s);
    ASSERT_TRUE(support::DeliverUntil([] { return !tessaly::TSYTimerPool::GetTimerPool().IsThreadRunning(); }));
    EXPECT_EQ(calls_, 0);

    // The pool's thread has ended by now, so a new timer must start it again.
    TSYTimer::setTimerWithDurationInMainThread(0, &owner_, count, false);
    EXPECT_TRUE(support::DeliverUntil([this] { return calls_ == 1; }));
}

#ifdef PAWFALL_COUNTS_ALLOCATIONS
// The analytics post on such a timer for as long as the game runs, so a tick may not cost a steady frame anything.
TEST_F(Timers, TickOnTheGameThreadWithoutAllocating) {
    const auto timer = TSYTimer::setTimerWithDurationInMainThread(
        1, &owner_, [this] { ++calls_; }, true);
    int allocations = -1;
    for (const int tick : {1, 2}) {  // the first tick may grow the lists
        PassTime(1s);
        const int before = support::AllocationsOnThisThread();
        DeliverNotifications();
        // Overwritten on each tick, so only the second one is judged.
        allocations = support::AllocationsOnThisThread() - before;
        ASSERT_EQ(calls_, tick);
    }
    // The owner is never destroyed, so nothing else would end this timer, and its callback points
    // into the fixture.
    timer->invalidate();
    EXPECT_EQ(allocations, 0);
}
#endif

}  // namespace
