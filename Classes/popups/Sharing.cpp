/*
 * Sends a story to Facebook together with its analytics record, or queues the login popup instead.
 * PublishFeed does not check the login itself, so a caller uses PublishFeedOrOfferLogin or checks
 * first.
 */
#include "popups/Sharing.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/QVFacebookAdapter.h"
#include "popups/prompts/FBLoginPopUp.h"

namespace vodezeri {

void PublishFeed(std::string_view feedID) {
    const auto& data = GameData::GetInstance();
    if (const auto story = data.GetFeed(feedID)) quorvel::QVFacebookAdapter::GetInstance().PublishToFeed(*story);
    tessaly::QuorvelAnalyticsManager::TrackFBShares(data.GetFeedTitle(feedID));
}

bool PublishFeedOrOfferLogin(std::string_view feedID) {
    // A guest's story is not kept for later: nothing is posted or tracked.
    if (!GameUtil::GetInstance().IsFBLogin()) {
        QueuePopUp<FBLoginPopUp>();
        return false;
    }
    PublishFeed(feedID);
    return true;
}

}  // namespace vodezeri
