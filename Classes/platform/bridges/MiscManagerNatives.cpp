// The results that MiscManager and SlotIconDownloader hand back, on any Java thread.

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/jni/Jni.h"
#include "platform/bridges/MiscAdapter.h"

using namespace tessaly;

namespace {

engine::Ref<engine::String> NewString(JNIEnv* env, jstring text) {
    return engine::MakeRef<engine::String>(engine::jni::ToString(env, text));
}

TSYNotificationCenter& GameThreadQueue() {
    return TSYNotificationCenter::sharedNotificationCenter();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_varivovuzura_Pawfall_SlotIconDownloader_nativeIconImageCallBack(JNIEnv* env, jclass,
                                                                                                jstring path) {
    engine::NotificationCenter::GetInstance().Post(kGotSlotIconImage, NewString(env, path).get());
}

JNIEXPORT void JNICALL Java_com_varivovuzura_Pawfall_MiscManager_nativeAdImageCallBack(JNIEnv* env, jclass,
                                                                                       jstring path) {
    engine::NotificationCenter::GetInstance().Post(kGotNewAdImage, NewString(env, path).get());
}

JNIEXPORT void JNICALL Java_com_varivovuzura_Pawfall_MiscManager_nativeHttpRequestCallBack(JNIEnv* env, jclass,
                                                                                           jstring name, jstring body) {
    GameThreadQueue().postNotification(engine::jni::ToString(env, name), NewString(env, body));
}

JNIEXPORT void JNICALL Java_com_varivovuzura_Pawfall_MiscManager_nativeTextCallBack(JNIEnv* env, jclass, jstring text) {
    GameThreadQueue().postNotification(kSendUserSupportMailNotification, NewString(env, text));
}

JNIEXPORT void JNICALL Java_com_varivovuzura_Pawfall_MiscManager_nativeCrossPromoCallBack(JNIEnv*, jclass) {
    MiscAdapter::GetInstance().SaveBoolean("AddCrossPromoCoins", true);
    engine::Log("%s", kCrossPromoRewardNotification);
    GameThreadQueue().postNotification(kCrossPromoRewardNotification);
}
}
