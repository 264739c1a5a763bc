/*
 * Keeps the house ads and brings them together with their pictures by name. LoadAdImage opens the
 * inbox and asks for the pictures, LoadNewAdImage files each path that arrives, and
 * LoadSingleAdImage turns one path into a texture on its ad. All of them share one AdFeed, and
 * numberOfAds_ limits which ads are considered.
 */
#include <algorithm>
#include <functional>
#include <span>

#include "DataManagers/GameUtil.h"
#include "DataManagers/content/PathInbox.h"
#include "platform/bridges/MiscAdapter.h"
#include "screens/unused/Ad.h"

namespace vodezeri {
namespace {

// The house ads, and their pictures as these arrive.
struct AdFeed {
    std::vector<engine::Ref<Ad>> ads;
    PathInbox pictures;
    int countCorrection = 0;  // what setLoadedAdsCount adds to the number of pictures

    static AdFeed& GetInstance() {
        // Never destroyed, so it stays usable while other static objects are torn down at exit.
        static auto& instance = *new AdFeed;
        return instance;
    }
    // The list may have announced more ads than could be read from it.
    std::span<const engine::Ref<Ad>> First(int count) const {
        // A span may not be cut beyond its end, hence the clamp: a count of 5 with 3 ads gives 3,
        // and a negative count gives none.
        return std::span(ads).first(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(ads)));
    }
};

}  // namespace

void GameUtil::AddAds(const std::string& imageURL, const std::string& name, const std::string& link) {
    AdFeed::GetInstance().ads.push_back(engine::MakeRef<Ad>(imageURL, name, link));
}

const std::vector<engine::Ref<Ad>>& GameUtil::GetAds() const {
    return AdFeed::GetInstance().ads;
}

void GameUtil::LoadAdImage() {
    AdFeed& feed = AdFeed::GetInstance();
    // The inbox must be ready before the first picture is asked for, or an early arrival would be
    // missed.
    feed.pictures.Expect(tessaly::kGotNewAdImage, numberOfAds_ + 1, std::bind_front(&GameUtil::LoadNewAdImage, this));
    for (const auto& ad : feed.First(numberOfAds_)) {
        tessaly::MiscAdapter::GetInstance().LoadAdImageInBackground(ad->GetImageURL(), ad->GetName());
    }
}

void GameUtil::LoadNewAdImage(const std::string& path) {
    AdFeed::GetInstance().pictures.Add(path);
}

void GameUtil::LoadSingleAdImage(int index) {
    const AdFeed& feed = AdFeed::GetInstance();
    const std::string name = feed.pictures.NameAt(index);
    for (const auto& ad : feed.First(numberOfAds_)) {
        // If two ads have the same name, only the first gets the picture.
        if (ad->GetName() != name) continue;
        ad->SetImage(tessaly::MiscAdapter::GetInstance().ConvertImageFileToTexture(feed.pictures.At(index)));
        return;
    }
}

int GameUtil::getLoadedAdsCount() const {
    const AdFeed& feed = AdFeed::GetInstance();
    return static_cast<int>(feed.pictures.size()) + feed.countCorrection;
}

void GameUtil::setLoadedAdsCount(int count) {
    // The pictures stay and only the correction moves. With 3 pictures, setting 0 makes it -3, and
    // the next arrival then counts as 1.
    AdFeed::GetInstance().countCorrection += count - getLoadedAdsCount();
}

}  // namespace vodezeri
