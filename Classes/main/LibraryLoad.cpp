// What Java runs as it loads the library, and the host's way to the library's settings.

#include "engine/jni/Jni.h"
#include "platform/Settings.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::jni::SetJavaVM(vm);
    return JNI_VERSION_1_4;
}

// Before the renderer starts. False for a name that is not a member of tessaly::Settings.
JNIEXPORT jboolean JNICALL Java_com_varivovuzura_Pawfall_PawfallActivity_nativeSetSetting(JNIEnv* env, jclass,
                                                                                          jstring name, jstring value) {
    using engine::jni::ToString;
    return tessaly::Settings::GetInstance().Set(ToString(env, name), ToString(env, value));
}
}
