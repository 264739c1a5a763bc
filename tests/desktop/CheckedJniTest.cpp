#include <gtest/gtest-spi.h>

#include "engine/jni/Jni.h"
#include "tests/support/JavaSide.h"

namespace {

// Every other test relies on this to notice a misuse of JNI.
TEST(CheckedJni, FailsATestThatIgnoresAPossibleException) {
    const support::JavaSide java;
    JNIEnv* env = engine::jni::Env();
    const engine::jni::LocalRef system(env, env->FindClass("java/lang/System"));
    const jmethodID nanoTime = env->GetStaticMethodID(system.get(), "nanoTime", "()J");

    env->CallStaticLongMethod(system.get(), nanoTime);
    EXPECT_NONFATAL_FAILURE(env->GetStaticMethodID(system.get(), "nanoTime", "()J"), "without checking exceptions");
}

}  // namespace
