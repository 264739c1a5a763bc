#include "platform/bridges/QVFacebookAdapter.h"

#include "TSYEngine/Application/EngineUtils.h"
#include "platform/bridges/FacebookManagerJni.h"
#include "platform/net/PercentEncode.h"

namespace quorvel {

QVFacebookAdapter& QVFacebookAdapter::GetInstance() {
    static auto& instance = *new QVFacebookAdapter;
    return instance;
}

void QVFacebookAdapter::LogIntoFBWithPresetPermissions() {
    QVDoFBLoginWithPermissionsJni();
}

bool QVFacebookAdapter::OpenSessionWithAllowLoginUI(bool allowLoginUI) {
    return QVOpenSessionWithAllowLoginUIJni(allowLoginUI);
}

void QVFacebookAdapter::CloseSession() {
    QVCloseSessionJni();
}

bool QVFacebookAdapter::IsLoggedIn() {
    return QVIsLoggedInJni();
}

void QVFacebookAdapter::SetReadPermissions(const engine::Array& permissions) {
    QVSetReadPermissionsJni(permissions);
}

void QVFacebookAdapter::GetUserPermission(const std::string& permission, bool flag) {
    QVGetUserPermissionJni(permission, flag);
}

bool QVFacebookAdapter::HasGranted(const std::string& permission) {
    return QVHasGrantedJni(permission);
}

bool QVFacebookAdapter::HasDeclined(const std::string& permission) {
    return QVHasDeclinedJni(permission);
}

void QVFacebookAdapter::PopulateUserDetails() {
    QVPopulateUserDetailsJni();
}

std::string QVFacebookAdapter::GetUserID() {
    return QVGetUserIDJni();
}

std::string QVFacebookAdapter::GetUserName() {
    return QVGetUserNameJni();
}

std::string QVFacebookAdapter::GetFirstName() {
    return QVGetFirstNameJni();
}

std::string QVFacebookAdapter::GetLastName() {
    return QVGetLastNameJni();
}

std::string QVFacebookAdapter::GetEmail() {
    return QVGetEmailJni();
}

std::string QVFacebookAdapter::GetGender() {
    return QVGetGenderJni();
}

void QVFacebookAdapter::PopulateFriendsDetails() {
    QVPopulateFriendsDetailsJni();
}

int QVFacebookAdapter::GetFriendsCount() {
    return QVGetFriendsCountJni();
}

std::vector<std::string> QVFacebookAdapter::GetFriendsData() {
    return QVGetFriendsDataJni();
}

std::vector<std::string> QVFacebookAdapter::GetFriendsName() {
    return QVGetFriendsNameJni();
}

int QVFacebookAdapter::GetNonPlayingFriendsCount() {
    return QVGetNonPlayingFriendsCountJni();
}

std::string QVFacebookAdapter::GetNonPlayingFriendsName(int index) {
    return QVGetNonPlayingFriendsNameJni(index);
}

std::string QVFacebookAdapter::GetNonPlayingFriendsID(int index) {
    return QVGetNonPlayingFriendsIDJni(index);
}

void QVFacebookAdapter::InviteFriends(const std::string& message) {
    QVInviteFriendsJni(message);
}

void QVFacebookAdapter::SendAppInviteWithCustomImage(const std::string& appLinkUrl, const std::string& imageUrl) {
    QVSendAppInviteJni(appLinkUrl, imageUrl);
}

void QVFacebookAdapter::PublishToFeed(const engine::Dictionary& story) {
    QVPublishToFeedJni(story);
}

void QVFacebookAdapter::PublishToFeedInBackground(const engine::Dictionary& story, bool flag) {
    QVPublishToFeedInBackgroundJni(story, flag);
}

void QVFacebookAdapter::PostOpenGraphStoryExplicit(const std::string& actionPath, const std::string& objectType,
                                                   const std::string& objectUrl, const std::string& message,
                                                   bool explicitlyShared) {
    QVPublishOpenGraphStoryExplicitJni(actionPath, objectType, objectUrl, message, explicitlyShared);
}

void QVFacebookAdapter::CreateCustomGraphAPICall(const std::string& graphPath, const engine::Dictionary& parameters,
                                                 const std::string& httpMethod) {
    QVCustomGraphAPICallJni(graphPath, httpMethod, parameters);
}

void QVFacebookAdapter::FbLogEvent(const std::string& name, double value, const engine::Dictionary& parameters) {
    QVFbLogEventJni(parameters, name, value);
}

void QVFacebookAdapter::HideFBLikeButton() {
    QVHideFBLikeButtonJni();
}

void QVFacebookAdapter::ShowFBLikeButton(const std::string& page, float x, float y) {
    const engine::Point pixel = tessaly::EngineUtils::GetInstance().LayoutToWindow({x, y});
    QVShowFBLikeButtonJni(page, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void QVFacebookAdapter::PostOpenGraphStoryBoardInFB(const std::string& appNamespace, const std::string& actionType,
                                                    const std::string& objectType, const std::string& baseUrl,
                                                    const std::string& playerName, const std::string& imageUrl) {
    using tessaly::PercentEncode;
    const std::string objectUrl = engine::Format("%saction/action.php?playerName=%s&imageURL=%s&actionType=%s",
                                                 baseUrl.c_str(), PercentEncode(playerName).c_str(),
                                                 PercentEncode(imageUrl).c_str(), PercentEncode(actionType).c_str());
    PostCustomOpenGraphStoryBoardInFB(appNamespace, actionType, objectType, objectUrl);
}

void QVFacebookAdapter::PostCustomOpenGraphStoryBoardInFB(const std::string& appNamespace,
                                                          const std::string& actionType, const std::string& objectType,
                                                          const std::string& objectUrl) {
    QVPublishOpenGraphStoryJni("me/" + appNamespace + ":" + actionType, objectType, objectUrl);
}

}  // namespace quorvel
