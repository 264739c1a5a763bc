/*
 * Forwards the game's Facebook calls to static Java methods through one shared JavaClass object,
 * and keeps no Facebook state on the C++ side. Texts, numbers and flags are passed on as they are,
 * while an engine array or dictionary is first flattened to lists of strings. A function with a
 * result returns Java's answer directly. Calls such as login and publishing return nothing: their
 * outcomes come back through native callbacks, which post the names in FacebookNotifications.h.
 */
#include "platform/bridges/FacebookManagerJni.h"

#include "engine/core/Log.h"
#include "engine/jni/JavaClass.h"
#include "platform/bridges/JavaTexts.h"

namespace quorvel {
namespace {

using tessaly::KeysOf;
using tessaly::TextsOf;
using tessaly::ValuesOf;

// JNI's form of the class name, with slashes for dots. The native callbacks carry the same package
// and class in their exported names, so moving or renaming the Java class means changing both. The
// method names below are plain strings, so a misspelt one still compiles.
const engine::jni::JavaClass kFacebook{"com/varivovuzura/Pawfall/QVFacebookManager"};

}  // namespace

void QVDoFBLoginWithPermissionsJni() {
    kFacebook.Call("DoFBLoginWithPermissions");
}

bool QVOpenSessionWithAllowLoginUIJni(bool allowLoginUI) {
    engine::Log("[TSYFB] OpenSessionWithAllowLoginUI");
    return kFacebook.Call<bool>("OpenSessionWithAllowLoginUI", allowLoginUI);
}

bool QVIsLoggedInJni() {
    engine::Log("[TSYFB] QVIsLoggedInJni");
    return kFacebook.Call<bool>("IsLoggedIn");
}

void QVCloseSessionJni() {
    kFacebook.Call("CloseSession");
}

void QVDoFBLogOutJni() {
    kFacebook.Call("DoFBLogOut");
}

// The list keeps the array's length and order: an element that is not a String still takes its
// place, as "".
void QVSetReadPermissionsJni(const engine::Array& permissions) {
    kFacebook.Call("SetReadPermissions", TextsOf(permissions));
}

void QVGetUserPermissionJni(const std::string& permission, bool flag) {
    kFacebook.Call("GetUserPermission", permission, flag);
}

bool QVHasGrantedJni(const std::string& permission) {
    return kFacebook.Call<bool>("HasGranted", permission);
}

bool QVHasDeclinedJni(const std::string& permission) {
    return kFacebook.Call<bool>("HasDeclined", permission);
}

void RequestFBForReadPermissionJni(const engine::Array& permissions) {
    kFacebook.Call("RequestFBForReadPermission", TextsOf(permissions));
}

void RequestFBForPublishPermissionJni(const engine::Array& permissions) {
    kFacebook.Call("RequestFBForPublishPermission", TextsOf(permissions));
}

// Takes the same list as RequestFBForReadPermissionJni but reaches a separate Java method, so
// whatever sets the two apart is decided in Java.
void ForceFBRequestForReadPermissionJni(const engine::Array& permissions) {
    kFacebook.Call("ForceFBRequestForReadPermission", TextsOf(permissions));
}

void ForceFBRequestForPublishPermissionJni(const engine::Array& permissions) {
    kFacebook.Call("ForceFBRequestForPublishPermission", TextsOf(permissions));
}

void QVPopulateUserDetailsJni() {
    kFacebook.Call("PopulateUserDetails");
}

std::string QVGetUserIDJni() {
    return kFacebook.Call<std::string>("GetUserID");
}

std::string QVGetUserNameJni() {
    return kFacebook.Call<std::string>("GetUserName");
}

std::string QVGetFirstNameJni() {
    return kFacebook.Call<std::string>("GetFirstName");
}

std::string QVGetLastNameJni() {
    return kFacebook.Call<std::string>("GetLastName");
}

std::string QVGetEmailJni() {
    return kFacebook.Call<std::string>("GetEmail");
}

std::string QVGetGenderJni() {
    return kFacebook.Call<std::string>("GetGender");
}

void QVPopulateFriendsDetailsJni() {
    kFacebook.Call("PopulateFriendsDetails");
}

int QVGetFriendsCountJni() {
    return kFacebook.Call<int>("GetFriendsCount");
}

// The whole list crosses in one call, unlike the non-playing friends below, who are fetched one
// index at a time.
std::vector<std::string> QVGetFriendsDataJni() {
    return kFacebook.Call<std::vector<std::string>>("GetFriendsData");
}

std::vector<std::string> QVGetFriendsNameJni() {
    return kFacebook.Call<std::vector<std::string>>("GetFriendsName");
}

int QVGetNonPlayingFriendsCountJni() {
    return kFacebook.Call<int>("GetNonPlayingFriendsCount");
}

// The index goes to Java with no range check here, so it has to agree with
// QVGetNonPlayingFriendsCountJni. Reading the names and ids of 3 friends takes 6 calls into Java.
std::string QVGetNonPlayingFriendsNameJni(int index) {
    return kFacebook.Call<std::string>("GetNonPlayingFriendsName", index);
}

std::string QVGetNonPlayingFriendsIDJni(int index) {
    return kFacebook.Call<std::string>("GetNonPlayingFriendsID", index);
}

void QVInviteFriendsJni(const std::string& message) {
    kFacebook.Call("InviteFriends", message);
}

void QVSendAppInviteJni(const std::string& appLinkUrl, const std::string& imageUrl) {
    kFacebook.Call("SendAppInviteNativeUIWithAppLinkURL", appLinkUrl, imageUrl);
}

// The story crosses as two parallel lists: {title: Hi, link: x} becomes [title, link] and [Hi, x].
// Only the position ties a value to its key, so both lists must come from the same unchanged
// dictionary.
void QVPublishToFeedJni(const engine::Dictionary& story) {
    kFacebook.Call("PublishToFeed", KeysOf(story), ValuesOf(story));
}

void QVPublishToFeedInBackgroundJni(const engine::Dictionary& story, bool flag) {
    kFacebook.Call("PublishToFeedInBackground", KeysOf(story), ValuesOf(story), flag);
}

void QVPublishOpenGraphStoryJni(const std::string& actionPath, const std::string& objectType,
                                const std::string& objectUrl) {
    // This Java name keeps the QV prefix, unlike PublishToFeed above. The three texts have the
    // same type, so the compiler would not notice if two of them were swapped.
    kFacebook.Call("QVPublishOpenGraphStory", actionPath, objectType, objectUrl);
}

void QVPublishOpenGraphStoryExplicitJni(const std::string& actionPath, const std::string& objectType,
                                        const std::string& objectUrl, const std::string& message,
                                        bool explicitlyShared) {
    engine::Log("*********Inside jni publish Explicit");
    kFacebook.Call("QVPublishOpenGraphStoryExplicit", actionPath, objectType, objectUrl, message, explicitlyShared);
}

void QVCustomGraphAPICallJni(const std::string& graphPath, const std::string& httpMethod,
                             const engine::Dictionary& parameters) {
    kFacebook.Call("QVCustomGraphAPICall", graphPath, httpMethod, KeysOf(parameters), ValuesOf(parameters));
}

void QVFbLogEventJni(const engine::Dictionary& parameters, const std::string& name, double value) {
    // Java takes the two lists first, then the event's name and value.
    kFacebook.Call("FbLogEvent", KeysOf(parameters), ValuesOf(parameters), name, value);
}

void QVShowFBLikeButtonJni(const std::string& page, int x, int y) {
    kFacebook.Call("ShowFBLikeButton", page, x, y);
}

void QVHideFBLikeButtonJni() {
    kFacebook.Call("HideFBLikeButton");
}

// Answers without calling Java, so a caller must be ready for an empty path.
std::string QVGetImagePathJni() {
    return {};
}

}  // namespace quorvel
