// The outcomes that QVFacebookManager reports, on any Java thread. Each is queued for the game thread.

#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Utilities/TSYString.h"
#include "engine/jni/Jni.h"
#include "platform/bridges/FacebookNotifications.h"

using namespace quorvel;

namespace {

// With no data given, the notification is posted with a null object, so its observers have only
// the name to go by. The reference is taken by value and moved on, which hands the caller's share
// over to the notification centre.
void Post(const char* name, engine::Ref<engine::Object> data = nullptr, bool replaceQueued = false) {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().postNotification(name, std::move(data), replaceQueued);
}

engine::Ref<engine::String> Text(const char* text) {
    return engine::MakeRef<engine::String>(text);
}

// "[11, 22,,33]" holds 11, 22, an empty id and 33. Nothing after the last comma is no id.
engine::Ref<engine::Array> ParseIds(std::string list) {
    // Removes spaces everywhere, not just after commas, so "1 2" would become the single id "12".
    // An empty list "[]" shrinks to "" and the loop below never runs.
    std::erase_if(list, [](char c) { return c == '[' || c == ']' || c == ' '; });
    auto ids = engine::MakeRef<engine::Array>();
    for (std::size_t start = 0; start < list.size();) {
        // With no comma left, find gives npos, which min turns into the text's length, so the last
        // id ends there. In "11,22,,33" the ids span 0-2, 3-5, 6-6 and 7-9.
        const std::size_t end = std::min(list.find(',', start), list.size());
        ids->Add(tessaly::TSYString::createWithString(list.substr(start, end - start)));
        // Steps over the comma. After "33" start is 10, beyond the length 9, and the loop ends;
        // for "11," it is 3, equal to the length, so no empty id is added.
        start = end + 1;
    }
    return ids;
}

}  // namespace

// The JVM finds a native method by this exported name, built from package, class and method, and
// extern "C" keeps C++ from mangling it. The name given must match the Java declaration letter by
// letter, including its spelling. The jclass parameter marks a static method.
#define FACEBOOK_NATIVE(name) extern "C" JNIEXPORT void JNICALL Java_com_varivovuzura_Pawfall_QVFacebookManager_##name

// clang-format off
FACEBOOK_NATIVE(nativeLogInSuccessCallBack)(JNIEnv*, jclass) { Post(kFBSessionLoginSuccess, Text("true")); }
// Posts the same notification as a successful login, so an observer cannot tell the two apart and
// must cope with receiving both.
FACEBOOK_NATIVE(nativeSessionStateOpenedCallBack)(JNIEnv*, jclass) { Post(kFBSessionLoginSuccess, Text("true")); }
FACEBOOK_NATIVE(nativeLogInFailCallBack)(JNIEnv*, jclass) { Post(kFBSessionLoginFail, Text("false")); }
FACEBOOK_NATIVE(nativeLogOutSuccessCallBack)(JNIEnv*, jclass) { Post(kFBSessionLogoutSuccess, Text("true")); }
FACEBOOK_NATIVE(nativeLogOutFailedCallBack)(JNIEnv*, jclass) { Post(kFBSessionLogoutFail, Text("true")); }
// No data travels with this. The observer reads the details through getters such as
// QVGetUserIDJni.
FACEBOOK_NATIVE(nativeUserDetailsCallBack)(JNIEnv*, jclass) { Post(kFBUserDataReceived); }
FACEBOOK_NATIVE(nativeUserDetailsFetchFailedCallBack)(JNIEnv*, jclass) { Post(kFBUserDataFetchFailed); }
FACEBOOK_NATIVE(nativeFriendsReceivedCallBack)(JNIEnv*, jclass) { Post(kFBFriendsDataReceived); }
FACEBOOK_NATIVE(nativeFriendsFailedCallBack)(JNIEnv*, jclass) { Post(kFBFriendsDataFailed); }
FACEBOOK_NATIVE(nativeNonPlayingFriendsCallBack)(JNIEnv*, jclass) { Post(kFBNonPlayingFriendsDataReceived); }
FACEBOOK_NATIVE(nativeNonPlayingFriendsFailedCallBack)(JNIEnv*, jclass) { Post(kFBNonPlayingFriendsDataFailed); }
FACEBOOK_NATIVE(nativeInviteFailedCallBack)(JNIEnv*, jclass) { Post(kFBInviteFailed); }
FACEBOOK_NATIVE(nativeAppInviteCallBack)(JNIEnv*, jclass) { Post(kFBAppInviteSuccess); }
FACEBOOK_NATIVE(nativeAppInviteFailedCallBack)(JNIEnv*, jclass) { Post(kFBAppInviteFailed); }
FACEBOOK_NATIVE(nativePublishedCallBack)(JNIEnv*, jclass) { Post(kFBFeedPublishSuccess); }
FACEBOOK_NATIVE(nativePublishedFailedCallBack)(JNIEnv*, jclass) { Post(kFBFeedPublishFailed); }
FACEBOOK_NATIVE(nativeGetUserPermisionSuccessCallBack)(JNIEnv*, jclass) { Post(kFBUserPermissionFetched); }
FACEBOOK_NATIVE(nativeGetUserPermisionFailedCallBack)(JNIEnv*, jclass) { Post(kFBUserPermissionFailed); }
FACEBOOK_NATIVE(nativeCustomGraphAPICallFailedCallBack)(JNIEnv*, jclass) { Post(kFBCustomGraphAPIFailed); }
// clang-format on

FACEBOOK_NATIVE(nativeCustomGraphAPICallSuccessCallBack)(JNIEnv*, jclass, jboolean replaceQueued) {
    // The one callback here that lets Java choose replaceQueued; the others leave it false.
    // Comparing with JNI_FALSE turns any non-zero jboolean into true.
    Post(kFBCustomGraphAPISuccess, nullptr, replaceQueued != JNI_FALSE);
}

FACEBOOK_NATIVE(nativeInvitedCallBack)(JNIEnv* env, jclass, jstring ids) {
    // The jstring and env are valid only during this call and on this thread, so the ids are
    // copied into C++ objects before the notification is queued.
    Post(kFBInviteSuccess, ParseIds(engine::jni::ToString(env, ids)));
}
