/*
 * Checks the engine's basic parts: counted objects, the ordered dictionary, texts, random numbers
 * and notifications. The object tests watch a weak reference turn empty, as it must not keep its
 * object alive. The notification tests share one global centre, and their handlers write to
 * locals, so no subscription may outlast its test.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "tests/support/Wait.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Objects, GoWithTheirLastReferenceAndWeakReferencesSeeIt) {
    auto first = MakeRef<String>("text");
    const WeakRef<String> weak(first.get());
    Ref<Object> second = first;
    first = nullptr;
    EXPECT_EQ(weak.get()->Text(), "text");
    second = nullptr;
    EXPECT_EQ(weak.get(), nullptr);

    WeakRef<String> toLocal;
    {
        // No Ref owns this one, so the weak reference has to be emptied by the destructor, not by
        // a count reaching zero.
        String local;
        toLocal = &local;
        EXPECT_EQ(toLocal.Lock(), &local);
    }
    EXPECT_FALSE(toLocal);
}

TEST(Objects, CannotBeReachedWeaklyFromTheirOwnDestructor) {
    struct Dying : Object {
        // Runs while the memory and self still exist, yet a strong reference taken here would
        // outlive the object, so self must already read as empty.
        ~Dying() override { EXPECT_FALSE(self); }
        WeakRef<Dying> self{this};
    };
    MakeRef<Dying>();
}

TEST(Objects, AutoreleasedLiveUntilTheirOwnPoolEnds) {
    const auto autoreleased = [] {
        auto* object = new Object;
        object->autorelease();
        return WeakRef<Object>(object);
    };
    WeakRef<Object> outer;
    WeakRef<Object> inner;
    {
        const AutoreleasePool outerPool;
        outer = autoreleased();
        {
            const AutoreleasePool innerPool;
            inner = autoreleased();
            EXPECT_TRUE(inner);
        }
        EXPECT_FALSE(inner);
        EXPECT_TRUE(outer);
    }
    EXPECT_FALSE(outer);
}

TEST(Dictionary, KeepsTheOrderInWhichKeysWereFirstSet) {
    Dictionary dictionary;
    for (const char* key : {"c", "a", "gone", "b"}) dictionary.Set(key, MakeRef<String>("1"));
    // Setting a key again replaces the value and keeps its place. The number is above
    // 2,147,483,647, so IntValue stops at that limit.
    dictionary.Set("c", MakeRef<String>("99999999999"));
    dictionary.Remove("gone");

    std::vector<std::string> keys;
    for (const auto& entry : dictionary) keys.push_back(entry.key);
    EXPECT_THAT(keys, ElementsAre("c", "a", "b"));
    EXPECT_EQ(dictionary.ValueFor("c").Int64Value(), 99'999'999'999);
    EXPECT_EQ(dictionary.ValueFor("c").IntValue(), 2'147'483'647);
    EXPECT_FALSE(dictionary.ValueFor("gone").BoolValue());
    EXPECT_EQ(dictionary.Find<Dictionary>("a"), nullptr);
}

TEST(Texts, FormatHasNoLimit) {
    // 255 characters and the closing zero fill 256 bytes exactly; 256 characters are one byte too
    // many for that.
    for (const std::size_t length : {255, 256, 200'000}) {
        EXPECT_EQ(Format("%s", std::string(length, 'x').c_str()), std::string(length, 'x'));
    }
}

TEST(Texts, CrossBetweenUtf8AndUtf16AndBrokenOnesAreMended) {
    const std::pair<std::string_view, std::u16string_view> whole[] = {
        {"a\u00E9\u20AC\U0001F43E", u"a\u00E9\u20AC\U0001F43E"}, {{"a\0b", 3}, {u"a\0b", 3}}};
    for (const auto& [bytes, units] : whole) {
        EXPECT_EQ(Utf8ToUtf16(bytes), units);
        EXPECT_EQ(Utf16ToUtf8(units), bytes);
    }
    // Each unusable byte becomes one U+FFFD: two for a euro sign without its third byte, two for
    // 0x2F spelt in two bytes, three for U+D800.
    EXPECT_EQ(Utf8ToUtf16("\xE2\x82"), u"\uFFFD\uFFFD") << "cut off";
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD") << "a slash in disguise";
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD") << "a surrogate";
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83D, 'a'}), "\uFFFDa");
}

TEST(Random, GivesTheSequenceOfTheCLibrary) {
    constexpr int kSeed = 1'736'942'400;
    srand48(kSeed);
    random::Seed48(kSeed);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(random::Next48(), lrand48());
}

TEST(EngineNotifications, ReachObserversAtOnceAndAHandlerMayEndAnySubscription) {
    auto& centre = NotificationCenter::GetInstance();
    std::vector<std::string> heard;
    NotificationCenter::Subscription first, second;
    first = centre.Observe("name", [&](Object* data) {
        heard.push_back("first " + TextOf(data));
        // Ends the subscription whose handler is running; the next line still uses a capture, so
        // the handler must stay alive until it returns. The first Post thus reaches first and
        // third, the next only third.
        first = {};
        second = {};
    });
    second = centre.Observe("name", [&](Object*) { heard.push_back("second"); });
    const auto third = centre.Observe("name", [&](Object*) { heard.push_back("third"); });
    const auto other = centre.Observe("other", [&](Object*) { heard.push_back("other"); });

    String data("data");
    centre.Post("name", &data);
    centre.Post("name");
    EXPECT_THAT(heard, ElementsAre("first data", "third", "third"));
}

TEST(EngineNotifications, NeverReachAnObserverThatAnotherThreadHasEnded) {
    auto& centre = NotificationCenter::GetInstance();
    const std::jthread poster([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            centre.Post("name");
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 20; ++round) {
        // Freed at the end of the round, so a call arriving after the subscription's end would
        // write to freed memory.
        const auto calls = std::make_unique<std::atomic<int>>();
        auto subscription = centre.Observe("name", [counter = calls.get()](Object*) { ++*counter; });
        ASSERT_TRUE(support::WaitUntil([&] { return *calls > 0; }));
        // The poster may be inside the handler at this moment; this must not return before that
        // call is over, or the count read next could still grow.
        subscription = {};
        const int callsAtTheEnd = *calls;
        centre.Post("name");
        EXPECT_EQ(*calls, callsAtTheEnd);
    }
}

}  // namespace
}  // namespace engine
