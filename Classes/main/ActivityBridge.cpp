// The renderer's start-up call, and the way back to the Java activity.

#include "engine/core/AutoreleasePool.h"
#include "engine/jni/JavaClass.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "main/GameApplication.h"

namespace {

const engine::jni::JavaClass kActivity{"com/varivovuzura/Pawfall/PawfallActivity"};

}  // namespace

// Called whenever the GL surface has been created: at launch, and again after its context was lost.
extern "C" JNIEXPORT void JNICALL Java_com_tessaly_tsyjavalib_TSYRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                     jint height) {
    const engine::AutoreleasePool pool;
    if (engine::Director::GetInstance().GetView()) return engine::RestoreGraphics();

    engine::View::GetInstance().SetFrameSize({static_cast<float>(width), static_cast<float>(height)});
    static auto& application = *new GameApplication;
    application.Run();
}

int QuitGameJni() {
    return kActivity.TryCall("QuitGame") ? 1 : 0;
}
