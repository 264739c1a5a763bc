/*
 * Gathers the kinds of request that concern the player, each with its method, its reply name and
 * its rule for errors. Each kind has its own connection and its own unanswered state, so one that
 * waits does not cause another to be dropped. The error rule decides what a caller must expect:
 * endless attempts, an end when the device is offline, or no outcome at all.
 */
#pragma once

#include "DataManagers/requests/ServerRequest.h"

namespace vodezeri {

// What UserData asks and tells the server.
struct UserRequests {
    // Several kinds share this method, and only their reply names keep their outcomes apart, so a
    // new kind needs a name of its own.
    static constexpr char kSetData[] = "User.setData";

    ServerRequest gameID{"User.getGameId", "kGetUniqueUserIDNotification", OnError::Retry};
    ServerRequest syncAccounts{"User.syncWithFBNew", "kSyncDataNotification", OnError::Retry};
    ServerRequest record{"User.getData", "kGetUserDataNotification", OnError::Retry};
    ServerRequest hourlyBonus{"User.requestBonusTime", "kHourlyBonusDataNotification", OnError::Retry};
    ServerRequest dailyBonus{"User.getDailyPlunderTime", "kDailyBonusDataNotification", OnError::Retry};
    ServerRequest tally{"User.getDailyTally", "kGetDailyTallyNotification", OnError::Retry};
    ServerRequest tournament{"SlotMachines.obtainAllTournamentDetails", "kGetAllTournamentResult", OnError::Retry};
    ServerRequest lastWeek{"User.getWeeklyTournamentResults", "kGetWeeklyTournament", OnError::Retry};
    ServerRequest friends{"User.getFriendsData", "kGetFriendDataNotification", OnError::Retry};
    // Nothing observes the outcome, so a failed attempt is not repeated from here and no handler
    // learns of it.
    ServerRequest lastLogin{kSetData, "KNotificationLastLogin", OnError::Unheard};

    // These go by the SaveQueue.
    ServerRequest defaults{kSetData, "kSetUserDataNotification", OnError::Retry};
    // After an error without a network, this rule ends the request with Failure::Offline, and its
    // handlers are released.
    ServerRequest progress{"User.setWithGlobalData", "kSpinResultNotification", OnError::RetryWhileOnline};
    ServerRequest addCoins{"User.addCoin", "kAddCoinsNotification", OnError::RetryWhileOnline};
    ServerRequest offlineProgress{kSetData, "kSyncOfflineDataResponse", OnError::RetryWhileOnline};
    ServerRequest achievements{kSetData, "kAchievementNotification", OnError::RetryWhileOnline};
    ServerRequest worlds{kSetData, "kNotificationWorldUnlockResult", OnError::RetryWhileOnline};
    ServerRequest offersShown{kSetData, "kNotificationCrossPromoShown", OnError::RetryWhileOnline};
    ServerRequest fbAppUserID{kSetData, "kNotificationSetFBAppUserID", OnError::RetryWhileOnline};
    ServerRequest segmentation{kSetData, "kSetUserSegmentationNotification", OnError::RetryWhileOnline};
    // Under Retry an error alone never ends the request; a reply, a skip, a connection that has
    // given up or a Purge does.
    ServerRequest pushTokens{kSetData, "kSetAPNSDataNotification", OnError::Retry};
    ServerRequest support{"User.sendDebugInfo", "kSetUserSupportDetailsNotification", OnError::Retry};
    ServerRequest resetHourlyBonus{"User.resetBonusTime", "kResetHourlyBonusNotification", OnError::Retry};
    ServerRequest resetDailyBonus{"User.resetDailyPlunderTime", "kResetkDailyBonusDataNotification", OnError::Retry};
    ServerRequest resetWeek{"User.resetWeeklyUserResults", "kResetWeeklyUserResults", OnError::Retry};
};

}  // namespace vodezeri
