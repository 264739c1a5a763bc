// The natives through which a host drives the engine, all on its GL thread. The start-up call, nativeInit, stands
// with the application that it creates.

#include <algorithm>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

using namespace engine;

namespace {

std::vector<View::Pointer> ReadPointers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    std::vector<View::Pointer> pointers;
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    for (jsize i = 0; i < count; ++i) {
        View::Pointer& pointer = pointers.emplace_back();
        env->GetIntArrayRegion(ids, i, 1, &pointer.id);
        env->GetFloatArrayRegion(xs, i, 1, &pointer.location.x);
        env->GetFloatArrayRegion(ys, i, 1, &pointer.location.y);
    }
    return pointers;
}

void TellApplication(void (Application::*callback)()) {
    const AutoreleasePool pool;
    if (Application* application = Application::Current()) (application->*callback)();
}

}  // namespace

extern "C" {

// Before nativeInit. False when the package cannot be read.
JNIEXPORT jboolean JNICALL Java_com_tessaly_tsyjavalib_TSYRenderer_nativeSetPaths(JNIEnv* env, jclass, jstring package,
                                                                                  jstring writableFolder) {
    files::SetWritableFolder(jni::ToString(env, writableFolder));
    return files::SetPackagePath(jni::ToString(env, package));
}

JNIEXPORT void JNICALL Java_com_tessaly_tsyjavalib_TSYRenderer_nativeShowStatistics(JNIEnv* env, jclass, jstring font) {
    Director::GetInstance().RequestStatistics(jni::ToString(env, font));
}

JNIEXPORT jdouble JNICALL Java_com_tessaly_tsyjavalib_TSYRenderer_nativeGetFrameInterval(JNIEnv*, jclass) {
    return Director::GetInstance().FrameInterval();
}

JNIEXPORT void JNICALL Java_com_tessaly_tsyjavalib_TSYRenderer_nativeRender(JNIEnv*, jclass) {
    Director::GetInstance().DrawFrame();
}

// The phase is 0 began, 1 moved, 2 ended or 3 cancelled; the points are window pixels, y downwards.
JNIEXPORT void JNICALL Java_com_tessaly_tsyjavalib_TSYRenderer_nativeTouches(JNIEnv* env, jclass, jint phase,
                                                                             jintArray ids, jfloatArray xs,
                                                                             jfloatArray ys) {
    View::GetInstance().HandleTouches(static_cast<TouchPhase>(phase), ReadPointers(env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_com_tessaly_tsyjavalib_TSYRenderer_nativeOnPause(JNIEnv*, jclass) {
    TellApplication(&Application::OnBackground);
}

JNIEXPORT void JNICALL Java_com_tessaly_tsyjavalib_TSYRenderer_nativeOnResume(JNIEnv*, jclass) {
    TellApplication(&Application::OnForeground);
}
}
