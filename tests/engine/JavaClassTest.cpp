/*
 * Calls static Java methods from C++ by class and method name and checks what comes back. The
 * calls need the VM that a JavaSide brings; a failed one gives nullopt from TryCall and zero or an
 * empty string from Call.
 */
#include "engine/jni/JavaClass.h"

#include <gmock/gmock.h>

#include <thread>

#include "tests/support/JavaSide.h"

namespace engine::jni {
namespace {

const JavaClass kLong{"java/lang/Long"};
const JavaClass kSystem{"java/lang/System"};
const JavaClass kAbsent{"com/example/Absent"};

TEST(JavaClass, CarriesValuesBothWaysOnAnyThreadWithoutLeakingReferences) {
    const support::JavaSide java;
    // Counts 4 bytes for the emoji, 7, the zero byte and 7 more; without the length the text would
    // end at the zero.
    const std::string text("\U0001F43E and a \0 inside", 19);
    const auto crossMany = [&] {
        for (int i = 0; i < 100; ++i) {  // checked JNI warns at some thirty references
            kSystem.Call<std::string>("setProperty", "pawfall.text", text);
            ASSERT_EQ(kSystem.Call<std::string>("getProperty", "pawfall.text"), text);
        }
    };
    crossMany();
    std::thread(crossMany).join();

    EXPECT_EQ(kLong.Call<std::int64_t>("parseLong", "-ffffffffff", 16), -0xFF'FFFF'FFFF);
    EXPECT_EQ(kSystem.Call<std::string>("getProperty", "pawfall.absent"), "") << "a null string";
}

TEST(JavaClass, WhatIsMissingOrThrowsGivesTheDefault) {
    EXPECT_EQ(kLong.TryCall<std::int64_t>("parseLong", "1"), std::nullopt) << "no VM yet";

    support::JavaSide java;
    java.AllowFailedCalls();
    EXPECT_EQ(kAbsent.TryCall("Anything"), std::nullopt);
    EXPECT_EQ(kLong.TryCall<int>("parseLong", "1"), std::nullopt) << "another signature";
    EXPECT_EQ(kLong.Call<std::int64_t>("parseLong", "not a number"), 0);
    EXPECT_EQ(kSystem.Call<std::string>("getProperty", ""), "") << "throws for an empty key";
    // Works only if the exceptions thrown above were cleared, since JNI forbids most calls while
    // one is pending.
    EXPECT_EQ(kLong.Call<std::int64_t>("parseLong", "1"), 1);
}

}  // namespace
}  // namespace engine::jni
