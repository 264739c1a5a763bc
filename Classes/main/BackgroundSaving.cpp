// Saves go out one after the other, each when the frame delivers the last one's reply. In the background there are no
// frames, so a host that is about to stop calls this instead, on the game thread, for as long as it returns true.

#include <jni.h>

#include "DataManagers/UserData.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/AutoreleasePool.h"
#include "platform/net/DataConnection.h"

extern "C" JNIEXPORT jboolean JNICALL Java_com_varivovuzura_Pawfall_PawfallActivity_nativeContinueSaving(JNIEnv*,
                                                                                                         jclass) {
    const engine::AutoreleasePool pool;
    tessaly::TSYNotificationCenter::sharedNotificationCenter().ProcessFiredNotifications();
    return vodezeri::UserData::GetInstance().IsSaving() || vodezeri::DataConnection::IsAnyRequestRunning();
}
