/*
 * Declares the free functions through which C++ code reaches the Facebook code in Java. Functions
 * that return a value hand back Java's answer at once, while an operation that needs the player or
 * the network reports later through a notification. User and friends data therefore take two
 * steps: a Populate call, then the getters once the matching notification has arrived. Containers
 * are taken by const reference and are only read.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

// The static methods of the Java class QVFacebookManager. The game uses them through QVFacebookAdapter.
namespace quorvel {

void QVDoFBLoginWithPermissionsJni();
bool QVOpenSessionWithAllowLoginUIJni(bool allowLoginUI);
// Asks Java on each call, as no login state is cached in C++.
bool QVIsLoggedInJni();
void QVCloseSessionJni();
void QVDoFBLogOutJni();

void QVSetReadPermissionsJni(const engine::Array& permissions);
void QVGetUserPermissionJni(const std::string& permission, bool flag);
// Granted and declined are separate questions to Java. A false from one is not a true from the
// other, for example for a permission that was never requested.
bool QVHasGrantedJni(const std::string& permission);
bool QVHasDeclinedJni(const std::string& permission);
void RequestFBForReadPermissionJni(const engine::Array& permissions);
void RequestFBForPublishPermissionJni(const engine::Array& permissions);
void ForceFBRequestForReadPermissionJni(const engine::Array& permissions);
void ForceFBRequestForPublishPermissionJni(const engine::Array& permissions);

// Returns no data. kFBUserDataReceived tells that the getters below can be read, and
// kFBUserDataFetchFailed that the fetch failed.
void QVPopulateUserDetailsJni();
std::string QVGetUserIDJni();
std::string QVGetUserNameJni();
std::string QVGetFirstNameJni();
std::string QVGetLastNameJni();
std::string QVGetEmailJni();
std::string QVGetGenderJni();

// The friends' counterpart of QVPopulateUserDetailsJni, answered by kFBFriendsDataReceived or
// kFBFriendsDataFailed.
void QVPopulateFriendsDetailsJni();
int QVGetFriendsCountJni();
std::vector<std::string> QVGetFriendsDataJni();
std::vector<std::string> QVGetFriendsNameJni();
// Non-playing friends have a notification pair of their own, so kFBFriendsDataReceived says
// nothing about this count.
int QVGetNonPlayingFriendsCountJni();
std::string QVGetNonPlayingFriendsNameJni(int index);
std::string QVGetNonPlayingFriendsIDJni(int index);

void QVInviteFriendsJni(const std::string& message);
void QVSendAppInviteJni(const std::string& appLinkUrl, const std::string& imageUrl);
void QVPublishToFeedJni(const engine::Dictionary& story);
void QVPublishToFeedInBackgroundJni(const engine::Dictionary& story, bool flag);
void QVPublishOpenGraphStoryJni(const std::string& actionPath, const std::string& objectType,
                                const std::string& objectUrl);
void QVPublishOpenGraphStoryExplicitJni(const std::string& actionPath, const std::string& objectType,
                                        const std::string& objectUrl, const std::string& message,
                                        bool explicitlyShared);
void QVCustomGraphAPICallJni(const std::string& graphPath, const std::string& httpMethod,
                             const engine::Dictionary& parameters);
// The parameters come before the name here, which is also the order in which Java receives them.
void QVFbLogEventJni(const engine::Dictionary& parameters, const std::string& name, double value);
// In window pixels.
void QVShowFBLikeButtonJni(const std::string& page, int x, int y);
void QVHideFBLikeButtonJni();

// The path of the stored profile picture, which this platform never stores.
std::string QVGetImagePathJni();

}  // namespace quorvel
