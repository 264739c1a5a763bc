// The device's home and back buttons, as the Java activity reports them on a thread of its own.

#include <jni.h>

#include "TSYEngine/Screens/TSYScreenManager.h"
#include "engine/core/Log.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_tessaly_tsyjavalib_TSYActivity_nativeHandleHomeButton(JNIEnv*, jclass) {
    tessaly::TSYScreenManager::GetInstance().HandleHomeButton();
}

JNIEXPORT jboolean JNICALL Java_com_tessaly_tsyjavalib_TSYActivity_nativeHandleBackButton(JNIEnv*, jclass) {
    engine::Log("back : nativeHandleBackButton");
    tessaly::TSYScreenManager::HandleBackButton();
    return JNI_TRUE;
}
}
