#pragma once

// The names under which the data objects and the screens signal each other on the framework's notification centre.
// A request's own reply name stands in its row (requests/), the Facebook bridge's names with that bridge.
namespace vodezeri::notification {

// Posted by GameData once a reply has been applied.
inline constexpr char kGotGameConfig[] = "kClientNotificationGetGameConfig";
inline constexpr char kGotGameData[] = "kClientGetGameDataNotification";
inline constexpr char kGotMachineConfig[] = "kClientNotificationGetMachineConfig";
inline constexpr char kGotCrossPromo[] = "kClientNotificationGetCrossPromo";
inline constexpr char kGotBonusSpin[] = "kClientDoBonusSpinNotification";
inline constexpr char kGotAdData[] = "kClientGetAdDataNotification";

// Posted by UserData once a reply has been applied.
inline constexpr char kGotUniqueUserID[] = "kClientGetUniqueIDFromServer";
inline constexpr char kAccountsSynced[] = "kClientSyncDataNotification";
inline constexpr char kGotUserData[] = "kClientGetUserDataNotification";
inline constexpr char kPushTokensSaved[] = "kClientSetAPNSDataNotification";
inline constexpr char kGotHourlyBonusTime[] = "kHourlyBonusNotification";
inline constexpr char kGotDailyBonusTime[] = "kDailyBonusNotification";
inline constexpr char kGotTally[] = "kClientGetTallyDataNotification";
inline constexpr char kGotTournamentDetails[] = "kClientAllTournamentDataNotification";
inline constexpr char kGotPreviousTournament[] = "kClientPrevWeeklyTournamentDataNotification";
inline constexpr char kGotFriendsData[] = "kClientGetFriendDataNotification";

// Observed by UserData. The invitation carries the number of friends, the app user id its text, as an engine::String.
inline constexpr char kFeedPublished[] = "FacebookPublishFeedSuccess";
inline constexpr char kFriendsInvited[] = "FacebookInviteFriendsSuccess";
inline constexpr char kLogShareBonus[] = "kNotificationLogEvent";
inline constexpr char kGotFBAppUserID[] = "FBAppUserIDRecievedNotification";

// Between screens, machines and popups.
inline constexpr char kScreenClosed[] = "SCREEN_CLOSED_NOTIFICATION";
inline constexpr char kStartDoubleOrNothing[] = "StartDoubleOrNothingGame";
inline constexpr char kSkipDoubleOrNothing[] = "SkipDoubleOrNothingGame";
// The card game's card has turned face up.
inline constexpr char kCardRevealed[] = "notifCardRevealed";
inline constexpr char kMachineReady[] = "CallBackFromButton";
inline constexpr char kMachineDownloadInterrupted[] = "MachineDownloadInterrupted";
inline constexpr char kLikeScreenClosed[] = "LikeScreenClosedNotification";

// Posted by the Java side's search field over a list of friends; the entered text comes as an engine::String.
inline constexpr char kSearchTextEntered[] = "TextFieldEnterd";
inline constexpr char kSearching[] = "Searching";
inline constexpr char kNotSearching[] = "NotSearching";

}  // namespace vodezeri::notification
