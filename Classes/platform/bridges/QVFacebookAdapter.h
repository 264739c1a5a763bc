#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "platform/bridges/FacebookNotifications.h"

namespace quorvel {

// Facebook, through the Java side, which holds the session, the profile and the friend lists. A getter reads what the
// last fetch stored; outcomes arrive as the notifications of FacebookNotifications.h. Arrays and dictionaries hold
// engine::Strings. Game thread only.
class QVFacebookAdapter : public engine::Object {
public:
    static QVFacebookAdapter& GetInstance();

    // The session.
    void LogIntoFBWithPresetPermissions();
    bool OpenSessionWithAllowLoginUI(bool allowLoginUI);
    void CloseSession();
    bool IsLoggedIn();
    bool IsCachedTokenLoaded() { return IsLoggedIn(); }

    // Permissions.
    void SetPermissions(const engine::Array& permissions) { SetReadPermissions(permissions); }
    void SetReadPermissions(const engine::Array& permissions);
    void GetUserPermission(const std::string& permission, bool flag);
    bool HasGranted(const std::string& permission);
    bool HasDeclined(const std::string& permission);

    // The player's profile.
    void PopulateUserDetails();
    std::string GetUserID();
    std::string GetUserName();
    std::string GetFirstName();
    std::string GetLastName();
    std::string GetEmail();
    std::string GetGender();

    // Friends. One fetch brings both those who play and those who do not.
    void PopulateFriendsDetails();
    void PopulatePlayingFriendsDetails() { PopulateFriendsDetails(); }
    void PopulateNonPlayingFriendsDetails() { PopulateFriendsDetails(); }
    int GetFriendsCount();
    std::vector<std::string> GetFriendsData();
    std::vector<std::string> GetFriendsName();
    int GetNonPlayingFriendsCount();
    std::string GetNonPlayingFriendsName(int index);
    std::string GetNonPlayingFriendsID(int index);

    // Invitations.
    void InviteFriends(const std::string& message);
    void SendAppInvite(const std::string& appLinkUrl) { SendAppInviteWithCustomImage(appLinkUrl, ""); }
    void SendAppInviteWithCustomImage(const std::string& appLinkUrl, const std::string& imageUrl);

    // Stories.
    void PublishToFeed(const engine::Dictionary& story);
    void PublishToFeedInBackground(const engine::Dictionary& story, bool flag);
    void PostOpenGraphStoryBoardInFB(const std::string& appNamespace, const std::string& actionType,
                                     const std::string& objectType, const std::string& baseUrl,
                                     const std::string& playerName, const std::string& imageUrl);
    void PostCustomOpenGraphStoryBoardInFB(const std::string& appNamespace, const std::string& actionType,
                                           const std::string& objectType, const std::string& objectUrl);
    void PostOpenGraphStoryExplicit(const std::string& actionPath, const std::string& objectType,
                                    const std::string& objectUrl, const std::string& message, bool explicitlyShared);

    void CreateCustomGraphAPICall(const std::string& graphPath, const engine::Dictionary& parameters,
                                  const std::string& httpMethod = "GET");
    void FbLogEvent(const std::string& name, double value, const engine::Dictionary& parameters);
    // The point is in layout units.
    void ShowFBLikeButton(const std::string& page, float x, float y);
    void HideFBLikeButton();

    // Gifts, requests and stored pictures, which this platform does not have.
    void SaveNonPlayingFriendsData() {}
    void SendRequestToSelectedFriends(const std::string& /*message*/, const engine::Array& /*friends*/) {}
    void SendGift() {}
    void RequestGift() {}
    void SendGiftRequest() {}
    void SendGiftRequestTo(const std::string& /*friendId*/) {}
    void SendGiftRequestToSelectedFriends(const engine::Array& /*friends*/) {}
    void SendGiftTo(const std::string& /*friendId*/) {}
    void SendGiftToSelectedFriends(const engine::Array& /*friends*/) {}
    void GetAllAppRequests() {}
    void GetAllRequests() {}
    void ClearApprequest() {}
    void DeleteAppRequest(const std::string& /*requestId*/) {}
    void SendRequest(const std::string& /*message*/) {}
    void GetUserPageLikes() {}
    void SaveUserProfilePicture() {}
    void SaveFriendsProfilePicture() {}
    void FbLogActivateApp() {}
    int GetAppRequestCount() { return 0; }
    bool GetUserPageLikeStatus() { return false; }
    engine::Ref<engine::Array> GetAppRequestsData() { return engine::MakeRef<engine::Array>(); }
    engine::Ref<engine::Array> GetInvitableFriendsData() { return engine::MakeRef<engine::Array>(); }

private:
    QVFacebookAdapter() = default;
};

}  // namespace quorvel
