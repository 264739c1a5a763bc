/*
 * Names the notifications that link the Java callbacks to the game's observers. The callbacks post
 * under these constants and observers register under them, so both sides must use the constant
 * rather than a typed copy. Outcomes mostly come in pairs, one name for success and one for
 * failure. Apart from the session and invite successes and failures that are noted below, a
 * notification carries no data.
 */
#pragma once

// The outcomes of QVFacebookAdapter's operations, posted on TSYNotificationCenter.
namespace quorvel {

// These four carry an engine::String: "false" for a failed login, else "true".
inline constexpr char kFBSessionLoginSuccess[] = "FBSessionLoginSuccess";
inline constexpr char kFBSessionLoginFail[] = "FBSessionLoginFail";
inline constexpr char kFBSessionLogoutSuccess[] = "FBSessionLogoutSuccess";
// Its text is "true" although the logout failed, so go by the name and not by the text.
inline constexpr char kFBSessionLogoutFail[] = "FBSessionLogoutFail";

// Carries an engine::Array of the invited friends' ids, as TSYStrings.
inline constexpr char kFBInviteSuccess[] = "FBInviteSuccessNotification";

// The string is spelt differently from the constant, so a text typed by hand after the constant's
// name would not match.
inline constexpr char kFBUserDataReceived[] = "FBUserDataRecievedNotification";
inline constexpr char kFBUserDataFetchFailed[] = "FBUserDataFetchFailedNotification";
inline constexpr char kFBFriendsDataReceived[] = "FBFriendsDataReceivedNotification";
inline constexpr char kFBFriendsDataFailed[] = "FBFriendsDataFailedNotification";
inline constexpr char kFBNonPlayingFriendsDataReceived[] = "FBNonPlayingFriendsDataReceivedNotification";
inline constexpr char kFBNonPlayingFriendsDataFailed[] = "FBNonPlayingFriendsDataFailedNotification";
inline constexpr char kFBInviteFailed[] = "FBInviteFailedNotification";
inline constexpr char kFBAppInviteSuccess[] = "FBAppInviteSuccessNotification";
inline constexpr char kFBAppInviteFailed[] = "FBAppInviteFailedNotification";
inline constexpr char kFBFeedPublishSuccess[] = "FBFeedPublishSuccessNotification";
inline constexpr char kFBFeedPublishFailed[] = "FBFeedPublishFailedNotification";
// Tells only that the permissions were fetched. Whether one was granted is a question for
// QVHasGrantedJni.
inline constexpr char kFBUserPermissionFetched[] = "FBUserPermisionFetchedNotification";
inline constexpr char kFBUserPermissionFailed[] = "FBUserPermisionFailedNotification";
inline constexpr char kFBCustomGraphAPISuccess[] = "FBCustomGraphAPISuccessNotification";
inline constexpr char kFBCustomGraphAPIFailed[] = "FBCustomGraphAPIFailedNotification";

}  // namespace quorvel
