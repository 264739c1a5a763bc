/*
 * Keeps the player's virality and activity scores and offers a reward for sharing once a day.
 * AddFacebookObservers ties the methods to notifications: a published feed raises virality and may
 * offer the reward, and invitations raise virality by the number of friends. An offer that the
 * pop-up queue accepts is announced in turn, which brings SetEventsLog to report it to analytics.
 */
#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "DataManagers/record/Attributes.h"
#include "DataManagers/requests/SaveQueue.h"
#include "DataManagers/requests/UserRequests.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "popups/rewards/IncentivesPopUp.h"

namespace vodezeri {
namespace {

constexpr char kShareIncentive[] = "share";

// The day is taken when the coins are collected, so that an incentive that the queue refused, that was closed unpaid
// or that a restart swept away is offered again on the next share of the day; one on offer is not offered twice.
void OfferShareIncentiveOnceADay(engine::WeakRef<engine::Object>& onOffer) {
    const std::string today = GameUtil::GetToday();
    if (store::kLastIncentiveDate.Get() == today || onOffer) return;
    const Coins amount = GameData::GetInstance().GetIncentiveAmount(kShareIncentive);
    // With nothing to pay, the day is marked as taken at once, and later shares that day stop at
    // the check above.
    if (amount <= 0) return store::kLastIncentiveDate.Set(today);

    const auto popUp = engine::MakeRef<IncentivesPopUp>(INCENTIVE_TYPE::Share, amount);
    // The date is captured when the offer is made: a pop-up opened before midnight and collected
    // after it uses up the earlier day, and the new day's offer remains.
    popUp->WhenCollected([today] { store::kLastIncentiveDate.Set(today); });
    if (!tessaly::PopUpManager::GetInstance().addPopUp(popUp)) return;
    Announce(notification::kLogShareBonus);
    // Set only once the queue has accepted the pop-up, so a refused one does not block the next
    // share.
    onOffer = popUp.get();
}

}  // namespace

void UserData::SetUserSegmentation(SegmentationEvent event, float weight) {
    Segmentation& segmentation = record_.segmentation;
    // Any event other than Virality counts as activity.
    Segment& segment = event == SegmentationEvent::Virality ? segmentation.virality : segmentation.activity;
    // A weight of 0.5 takes a factor of 2.0 with a count of 3 to 2.5 with a count of 4. Both
    // segments are then saved together, though only one has changed.
    segment.factor += weight;
    ++segment.count;
    saves_->Add(requests_->segmentation,
                requests_->segmentation.Text(userID_, attribute::SegmentationUpdate(segmentation)));
}

void UserData::AddFacebookObservers() {
    auto& centre = tessaly::TSYNotificationCenter::sharedNotificationCenter();
    centre.addObserver(this, &UserData::SetEventsLog, notification::kLogShareBonus);
    centre.addObserver(this, &UserData::UpdateUserSegmentationFeed, notification::kFeedPublished);
    centre.addObserver(this, &UserData::UpdateUserSegmentationInvite, notification::kFriendsInvited);
}

void UserData::SetEventsLog(engine::Object*) {
    tessaly::QuorvelAnalyticsManager::TrackEconomySourceAppShareBonus(
        GameData::GetInstance().GetIncentiveAmount(kShareIncentive));
}

void UserData::UpdateUserSegmentationFeed(engine::Object*) {
    SetUserSegmentation(SegmentationEvent::Virality, GameData::GetInstance().GetPublishViralityWeightage());
    OfferShareIncentiveOnceADay(shareIncentive_);
}

void UserData::UpdateUserSegmentationInvite(engine::Object* friendsCount) {
    // The count arrives as text. With a weight of 0.5, inviting 4 friends adds 2.0 to the factor
    // but only one to the segment's count.
    const auto friends = static_cast<float>(ToInteger(engine::TextOf(friendsCount)));
    SetUserSegmentation(SegmentationEvent::Virality, GameData::GetInstance().GetInviteViralityWeightage() * friends);
}

}  // namespace vodezeri
