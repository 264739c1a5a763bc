package com.varivovuzura.Pawfall;

import com.tessaly.desktop.Shell;
import com.varivovuzura.Pawfall.FacebookProfile.Friend;
import java.io.IOException;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * Facebook, for the library's QVFacebookAdapter. A desktop never contacts it: signing in succeeds when the host has
 * named a profile file, and whatever would be posted or sent is logged and reported as failed. Game thread only.
 */
public final class QVFacebookManager {
    private static final List<String> PRESET_PERMISSIONS = List.of("public_profile", "email", "user_friends");

    private static final Set<String> permissions = new HashSet<>(PRESET_PERMISSIONS);
    private static String profileFile = "";
    private static FacebookProfile profile = FacebookProfile.NONE;

    private QVFacebookManager() {}

    /** Called by the host; "" for none. Ends the session. */
    static void useProfile(String file) {
        profileFile = file;
        profile = FacebookProfile.NONE;
    }

    // The session.

    public static boolean IsLoggedIn() { return profile != FacebookProfile.NONE; }
    public static void CloseSession() { profile = FacebookProfile.NONE; }

    public static void DoFBLoginWithPermissions() {
        if (signIn()) nativeLogInSuccessCallBack(); else nativeLogInFailCallBack();
    }

    public static boolean OpenSessionWithAllowLoginUI(boolean allowLoginUI) {
        if (!IsLoggedIn() && !allowLoginUI) return false;
        if (signIn()) nativeSessionStateOpenedCallBack(); else nativeLogInFailCallBack();
        return IsLoggedIn();
    }

    public static void DoFBLogOut() {
        if (IsLoggedIn()) nativeLogOutSuccessCallBack(); else nativeLogOutFailedCallBack();
        CloseSession();
    }

    // Permissions. The profile's owner grants whatever is asked for.

    public static void SetReadPermissions(String[] names) { permissions.addAll(Arrays.asList(names)); }
    public static boolean HasGranted(String name) { return IsLoggedIn() && permissions.contains(name); }
    public static boolean HasDeclined(String name) { return false; }
    public static void GetUserPermission(String name, boolean flag) { request(name); }
    public static void RequestFBForReadPermission(String[] names) { request(names); }
    public static void RequestFBForPublishPermission(String[] names) { request(names); }
    public static void ForceFBRequestForReadPermission(String[] names) { request(names); }
    public static void ForceFBRequestForPublishPermission(String[] names) { request(names); }

    // The player and the friends.

    public static void PopulateUserDetails() {
        if (IsLoggedIn()) nativeUserDetailsCallBack(); else nativeUserDetailsFetchFailedCallBack();
    }

    public static String GetUserID() { return profile.field("id"); }
    public static String GetUserName() { return profile.field("name"); }
    public static String GetFirstName() { return profile.field("firstName"); }
    public static String GetLastName() { return profile.field("lastName"); }
    public static String GetEmail() { return profile.field("email"); }
    public static String GetGender() { return profile.field("gender"); }

    public static void PopulateFriendsDetails() {
        if (IsLoggedIn()) nativeFriendsReceivedCallBack(); else nativeFriendsFailedCallBack();
        if (IsLoggedIn()) nativeNonPlayingFriendsCallBack(); else nativeNonPlayingFriendsFailedCallBack();
    }

    public static int GetFriendsCount() { return friends().size(); }
    public static String[] GetFriendsData() { return friends().stream().map(Friend::id).toArray(String[]::new); }
    public static String[] GetFriendsName() { return friends().stream().map(Friend::name).toArray(String[]::new); }
    public static int GetNonPlayingFriendsCount() { return nonPlayingFriends().size(); }
    public static String GetNonPlayingFriendsID(int index) { return nonPlayingFriend(index).id(); }
    public static String GetNonPlayingFriendsName(int index) { return nonPlayingFriend(index).name(); }

    // What would go out to Facebook.

    public static void PublishToFeed(String[] keys, String[] values) {
        logUnsent("PublishToFeed", keys, values);
        nativePublishedFailedCallBack();
    }

    public static void PublishToFeedInBackground(String[] keys, String[] values, boolean flag) {
        logUnsent("PublishToFeedInBackground", keys, values, flag);
        nativePublishedFailedCallBack();
    }

    public static void QVPublishOpenGraphStory(String actionPath, String objectType, String objectUrl) {
        logUnsent("QVPublishOpenGraphStory", actionPath, objectType, objectUrl);
        nativePublishedFailedCallBack();
    }

    public static void QVPublishOpenGraphStoryExplicit(String actionPath, String objectType, String objectUrl,
            String message, boolean explicitlyShared) {
        logUnsent("QVPublishOpenGraphStoryExplicit", actionPath, objectType, objectUrl, message, explicitlyShared);
        nativePublishedFailedCallBack();
    }

    public static void InviteFriends(String message) {
        logUnsent("InviteFriends", message);
        nativeInviteFailedCallBack();
    }

    public static void SendAppInviteNativeUIWithAppLinkURL(String appLinkUrl, String imageUrl) {
        logUnsent("SendAppInvite", appLinkUrl, imageUrl);
        nativeAppInviteFailedCallBack();
    }

    /** Parameters may hold a token, so their values stay out of the log. */
    public static void QVCustomGraphAPICall(String graphPath, String httpMethod, String[] keys, String[] values) {
        logUnsent("QVCustomGraphAPICall", graphPath, httpMethod, keys);
        nativeCustomGraphAPICallFailedCallBack();
    }

    public static void FbLogEvent(String[] keys, String[] values, String name, double value) {
        logUnsent("FbLogEvent", keys, values, name, value);
    }

    public static void ShowFBLikeButton(String page, int x, int y) { logUnsent("ShowFBLikeButton", page, x, y); }
    public static void HideFBLikeButton() { logUnsent("HideFBLikeButton"); }

    private static boolean signIn() {
        try {
            if (profileFile.isEmpty()) throw new IOException("no profile file was given");
            profile = FacebookProfile.read(profileFile);
        } catch (IOException e) {
            Shell.log("Cannot sign in to Facebook: " + e);
            CloseSession();
        }
        return IsLoggedIn();
    }

    private static void request(String... names) {
        if (IsLoggedIn()) {
            SetReadPermissions(names);
            nativeGetUserPermisionSuccessCallBack();
        } else {
            nativeGetUserPermisionFailedCallBack();
        }
    }

    private static List<Friend> friends() { return profile.friends("friends"); }
    private static List<Friend> nonPlayingFriends() { return profile.friends("nonPlayingFriends"); }

    private static Friend nonPlayingFriend(int index) {
        List<Friend> friends = nonPlayingFriends();
        return index >= 0 && index < friends.size() ? friends.get(index) : new Friend("", "");
    }

    private static void logUnsent(String operation, Object... arguments) {
        Shell.logUnsupported(operation + " " + Arrays.deepToString(arguments));
    }

    static native void nativeLogInSuccessCallBack();
    static native void nativeSessionStateOpenedCallBack();
    static native void nativeLogInFailCallBack();
    static native void nativeLogOutSuccessCallBack();
    static native void nativeLogOutFailedCallBack();
    static native void nativeUserDetailsCallBack();
    static native void nativeUserDetailsFetchFailedCallBack();
    static native void nativeFriendsReceivedCallBack();
    static native void nativeFriendsFailedCallBack();
    static native void nativeNonPlayingFriendsCallBack();
    static native void nativeNonPlayingFriendsFailedCallBack();
    static native void nativeInvitedCallBack(String ids);
    static native void nativeInviteFailedCallBack();
    static native void nativeAppInviteCallBack();
    static native void nativeAppInviteFailedCallBack();
    static native void nativePublishedCallBack();
    static native void nativePublishedFailedCallBack();
    static native void nativeGetUserPermisionSuccessCallBack();
    static native void nativeGetUserPermisionFailedCallBack();
    static native void nativeCustomGraphAPICallSuccessCallBack(boolean replaceQueued);
    static native void nativeCustomGraphAPICallFailedCallBack();
}
