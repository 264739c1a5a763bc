// The share incentive: a story that the player publishes earns coins once a day, and an offer that was lost before
// its coins were collected comes again with the next story of the day.
#include <gtest/gtest.h>

#include "DataManagers/Notifications.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "popups/PopUp.h"
#include "popups/prompts/ConnectionLostPopUp.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/support/Launches.h"

namespace vodezeri {
namespace {

using namespace support;

constexpr Coins kShareIncentive = 500;  // the content's
constexpr engine::Point kIncentiveCollect{240, 74};

// How an offer can be lost before it is collected.
enum class Loss { FullQueue, Back, Restart };

std::string NameOf(const testing::TestParamInfo<Loss>& loss) {
    switch (loss.param) {
        case Loss::FullQueue: return "ToAFullQueue";
        case Loss::Back: return "ToBack";
        case Loss::Restart: return "ToARestart";
    }
    return "";
}

void PrintTo(Loss loss, std::ostream* stream) {
    *stream << NameOf(testing::TestParamInfo<Loss>(loss, 0));
}

void ExpectCoins(Player& player, Coins coins) {
    EXPECT_EQ(player.Coins(), coins);
    EXPECT_EQ(player.CoinsOnServer(), coins);
}

// As the device's Facebook side tells of a story published. True when the incentive is then offered.
bool PublishStory(Player& player) {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().postNotification(notification::kFeedPublished);
    player.RunUntilQuiet();
    return FrontPopUpId() == PopUpId::Incentives;
}

void LoseTheOffer(Player& player, Loss loss) {
    const Coins before = player.Coins();
    if (loss == Loss::FullQueue) {
        for (int i = 0; i < tessaly::PopUpManager::kMaxPopUps; ++i) QueuePopUp<ConnectionLostPopUp>();
        EXPECT_FALSE(PublishStory(player));
        while (FrontPopUpId() == PopUpId::ConnectionLost) {
            RunUntilPopUp(player, PopUpId::ConnectionLost);
            TapRetry(player);
        }
    } else {
        ASSERT_TRUE(PublishStory(player));
        RunUntilPopUp(player, PopUpId::Incentives);
        if (loss == Loss::Back) player.PressBack();
    }
    EXPECT_EQ(player.Coins(), before);
}

void PublishAndCollect(Player& player) {
    const Coins before = player.Coins();
    ASSERT_TRUE(PublishStory(player)) << "the offer comes again";
    PublishStory(player);
    EXPECT_EQ(tessaly::PopUpManager::GetInstance().count(), 1) << "a second offer while the first is shown";
    RunUntilPopUp(player, PopUpId::Incentives);
    player.Tap(kIncentiveCollect);
    EXPECT_EQ(FrontPopUpId(), PopUpId::None);
    ExpectCoins(player, before + kShareIncentive);
}

class ShareIncentive : public testing::TestWithParam<Loss> {};

TEST_P(ShareIncentive, IsOfferedAgainUntilItIsCollectedAndThenNotThatDay) {
    const Loss loss = GetParam();
    RunLaunches({[loss] {
                     Player player;
                     EnterLobby(player);
                     LoseTheOffer(player, loss);
                     if (loss != Loss::Restart) PublishAndCollect(player);
                 },
                 [loss] {
                     Player player;
                     EnterLobby(player);
                     if (loss == Loss::Restart) PublishAndCollect(player);
                     const Coins collected = player.Coins();
                     EXPECT_FALSE(PublishStory(player)) << "a second incentive on the same day";
                     ExpectCoins(player, collected);
                 }});
}

INSTANTIATE_TEST_SUITE_P(WhenTheOfferIsLost, ShareIncentive,
                         testing::Values(Loss::FullQueue, Loss::Back, Loss::Restart), NameOf);

}  // namespace
}  // namespace vodezeri
