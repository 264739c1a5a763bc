/*
 * Builds the friends leaderboard and finds entries in it. GetFriendsData sends the friends' game
 * ids, and the reply handler rebuilds leaderboard_, adds the player, sorts by coins and announces
 * the result. Pictures arrive on a separate path: their names are Facebook ids, by which
 * LoadSingleImage finds the entry. PublishAchievement stands apart and posts to the player's feed.
 */
#include <algorithm>
#include <functional>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "DataManagers/record/Attributes.h"
#include "DataManagers/record/RecordLayout.h"
#include "DataManagers/requests/UserRequests.h"
#include "DataManagers/unused/FriendsData.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/QVFacebookAdapter.h"

namespace vodezeri {
namespace {

// Posted on the engine's notification centre, with a picture's path.
constexpr char kGotNewImage[] = "GotNewImage";

// Fills in only what a record holds. The names and ids are left to the caller, since they come
// from the reply for a friend and from UserData for the player.
engine::Ref<FriendsData> MakeEntry(const PlayerRecord& record) {
    const PlayerTotals& totals = record.progress.totals;
    auto entry = engine::MakeRef<FriendsData>();
    entry->SetCoins(totals.coins);
    entry->SetLevel(GameData::GetInstance().GetLevel(Narrow(totals.xp)));
    entry->SetLevelName(GameData::GetInstance().GetLevelName(Narrow(totals.xp)));
    entry->SetPirateSince(UserData::FormatDate(record.joiningTime / 1000));
    entry->SetBonusRounds(totals.bonusRounds);
    entry->SetFreeSpins(totals.freeSpins);
    entry->SetHighestPayout(totals.maxWin);
    entry->SetTotalSpins(totals.spins);
    for (int number = 1; number <= kAchievementCount; ++number) {
        const std::string id = "a_" + std::to_string(number);
        // Each id from "a_1" to the last is set either way, held or not.
        entry->SetAchievement(id, record.progress.achievements.Contains(id));
    }
    return entry;
}

engine::Ref<FriendsData> ReadFriend(JsonView user) {
    const auto text = [user](const char* name) {
        // A field may be an object that holds its text under attribute::kText, or the text itself,
        // so {"fbId": "77"} gives "77" by the second attempt. A missing field gives an empty text.
        return user[name][attribute::kText].Text().value_or(user[name].Text().value_or(""));
    };
    auto entry = MakeEntry(LoadRecord(user).record);
    entry->SetFirstName(text("firstName"));
    entry->SetFacebookID(text("fbId"));
    entry->SetGameID(text("id"));
    return entry;
}

}  // namespace

void UserData::GetFriendsData() {
    // Made an array explicitly, so that a player without friends sends an empty list instead of
    // null.
    Json::Value gameIDs(Json::arrayValue);
    for (const auto& id : quorvel::QVFacebookAdapter::GetInstance().GetFriendsData())
        gameIDs.append(FacebookGameID(id));
    requests_->friends.Ask(this, &UserData::GetFriendsDataResponse, gameIDs);
}

void UserData::GetFriendsDataResponse(const ServerReply& reply) {
    const JsonView friends = reply.Result()["friends"]["data"];
    // An unusable reply leaves the old leaderboard in place, and nothing is announced.
    if (!friends.IsArray()) return;
    leaderboard_.clear();
    for (const JsonView user : friends.Elements()) leaderboard_.push_back(ReadFriend(user));
    // Counted before the player's own entry joins: three friends give a count of 3 and a
    // leaderboard of 4.
    friendsCount_ = static_cast<int>(leaderboard_.size());

    const auto own = MakeEntry(record_);
    own->SetFirstName(profile_.firstName);
    own->SetFacebookID(facebookID_);
    own->SetGameID(userID_);
    // Replaces the level that MakeEntry derived from the experience with the one UserData holds at
    // present.
    own->SetLevel(level_);
    own->SetLevelName(levelName_);
    leaderboard_.push_back(own);
    SortLeadeboard();
    // Comes after sorting, so that observers find the final order and userIndex_.
    Announce(notification::kGotFriendsData);
    GameUtil::GetInstance().SetFBDataLoaded();
}

void UserData::SortLeadeboard() {
    // Equal coins keep their order, and the player was added last, so friends with as many coins
    // stand before. Friends with 500 and 900 and a player with 900 give 900, player, 500, and
    // userIndex_ becomes 1.
    std::stable_sort(leaderboard_.begin(), leaderboard_.end(),
                     [](const auto& first, const auto& second) { return first->GetCoins() > second->GetCoins(); });
    const auto own = std::find_if(leaderboard_.begin(), leaderboard_.end(),
                                  [this](const auto& entry) { return entry->GetFacebookID() == facebookID_; });
    if (own != leaderboard_.end()) userIndex_ = static_cast<int>(own - leaderboard_.begin());
}

// The pointer is borrowed from leaderboard_, which the next usable friends reply clears, so it
// must not be kept beyond that.
FriendsData* UserData::GetFriend(int index) const {
    return index >= 0 && index < std::ssize(leaderboard_) ? leaderboard_[index].get() : nullptr;
}

// One picture for each friend, and the player's own.
void UserData::AddGotNewImageObserver() {
    friendPictures_.Expect(kGotNewImage, quorvel::QVFacebookAdapter::GetInstance().GetFriendsCount() + 1,
                           std::bind_front(&UserData::LoadNewImage, this));
}

// Only finds the entry for a picture; setting the image is left to the caller. An entry not on the
// leaderboard gives null.
FriendsData* UserData::LoadSingleImage(int index) const {
    const std::string facebookID = friendPictures_.NameAt(index);
    for (const auto& entry : leaderboard_) {
        if (entry->GetFacebookID() == facebookID) return entry.get();
    }
    return nullptr;
}

void UserData::PublishAchievement(const std::string& id) const {
    // Without a Facebook login nothing is published, and no share is tracked either.
    if (!GameUtil::GetInstance().IsFBLogin()) return;
    const GameData& game = GameData::GetInstance();
    const std::string feedID = game.GetFeedIdForAchievement(id);
    quorvel::QVFacebookAdapter::GetInstance().PublishToFeedInBackground(*game.GetFeed(feedID), false);
    tessaly::QuorvelAnalyticsManager::TrackFBShares(game.GetFeedTitle(feedID));
}

}  // namespace vodezeri
