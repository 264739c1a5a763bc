/*
 * Checks what the reward popups do besides answering: they credit coins, post to the feed, ask for
 * a reload of the coins, or bring up another prompt when the player is signed out or offline. The
 * tests tap fixed places and then read the balance, the queue and the log. Balances are compared
 * as totals, so they rely on a player who starts with 0 coins, and later checks build on earlier
 * ones.
 */
#include <gmock/gmock.h>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "popups/pickgames/SwashbucklingResultPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "popups/rewards/IncentivesPopUp.h"
#include "popups/rewards/LevelUnlockedPopUp.h"
#include "popups/rewards/MultipleUnlockedPopUp.h"
#include "popups/unused/TapJoyCoinsEarnPopUp.h"
#include "tests/player/PopUpStage.h"

namespace vodezeri {
namespace {

using engine::MakeRef;
using testing::ElementsAre;
using testing::Pair;

class RewardPopUps : public testing::Test {
protected:
    static Coins Balance() { return UserData::GetInstance().GetTotalCoins(); }

    void ShowResult(Coins score, bool won) {
        auto popUp = MakeRef<SwashbucklingResultPopUp>(1);
        popUp->SetScore(score, won);
        stage_.Show(popUp);
    }
    void ShowAchievement(std::string name) {
        auto popUp = MakeRef<AchievementUnlockedPopUp>();
        popUp->setAchievement(std::move(name));
        stage_.Show(popUp);
    }

    support::PopUpStage stage_;
};

TEST_F(RewardPopUps, LevelUpTickChoosesBetweenSharingAndNot) {
    constexpr engine::Point kTick{179, 138};
    constexpr engine::Point kCollect{240, 86};
    stage_.Show(MakeRef<LevelUnlockedPopUp>());
    // The popup stays up, so all four taps reach the same one. The first tick turns Collect's
    // answer into 2, and the second turns it back to 1; the tick itself answers -1.
    for (const auto point : {kTick, kCollect, kTick, kCollect}) stage_.Tap(point);
    EXPECT_THAT(stage_.TakeAnswers(), ElementsAre(Pair(6, -1), Pair(6, 2), Pair(6, -1), Pair(6, 1)));

    // The answers leave the flag alone; it is the popup's removal that raises it.
    EXPECT_FALSE(GameUtil::GetInstance().flow.reloadCoins);
    tessaly::PopUpManager::GetInstance().removePopUp();
    EXPECT_TRUE(GameUtil::GetInstance().flow.reloadCoins);
}

TEST_F(RewardPopUps, SharingAnUnlockPostsItOrOffersTheSignIn) {
    GameUtil::GetInstance().SetLastUnlockedWorld("slots_2");
    stage_.Show(MakeRef<MultipleUnlockedPopUp>(true, false));
    stage_.Tap({180, 95});
    // The sign-in prompt waits behind this popup and comes to the front only when this one is
    // gone.
    tessaly::PopUpManager::GetInstance().removePopUp();
    EXPECT_EQ(FrontPopUpId(), PopUpId::FBLogin);
    EXPECT_FALSE(stage_.Log().Saw("PublishToFeed"));

    GameUtil::GetInstance().SetFBLogin(true);
    stage_.Show(MakeRef<MultipleUnlockedPopUp>(true, false));
    stage_.Tap({180, 95});
    // The one popup left is the shown one: with the player signed in, no prompt was queued behind
    // it.
    EXPECT_EQ(stage_.Queued(), 1);
    EXPECT_THAT(stage_.Log().Lines("PublishToFeed"), ElementsAre(testing::HasSubstr("Canada")));
}

TEST_F(RewardPopUps, AnAchievementIsPostedOnlyForAFacebookPlayer) {
    // Signed out has to come first, because the log is not cleared between the rounds and an
    // earlier post would still be found in it.
    for (const bool signedIn : {false, true}) {
        GameUtil::GetInstance().SetFBLogin(signedIn);
        ShowAchievement("a_2");
        stage_.Tap({305, 120});
        EXPECT_EQ(stage_.Log().Saw("PublishToFeed"), signedIn);
        EXPECT_EQ(stage_.Queued(), 1);
    }
}

TEST_F(RewardPopUps, AnAchievementNameThatIsAPathLoadsNoPicture) {
    ShowAchievement("");
    const support::Picture withoutBadge = stage_.Look();
    for (const char* name : {"./a_1", "../assets/a_1", "/etc/hostname"}) {
        ShowAchievement(name);
        EXPECT_EQ(stage_.Look().CountDifferences(withoutBadge), 0) << name;
    }
    // Shows that a real badge does change the picture; without this, the zeros above would prove
    // nothing.
    ShowAchievement("a_1");
    EXPECT_GT(stage_.Look().CountDifferences(withoutBadge), 10'000);
}

TEST_F(RewardPopUps, APickGameResultCreditsOnceAndOnlyAWinCanBeShared) {
    constexpr engine::Point kContinue{175, 98};
    constexpr engine::Point kShare{305, 98};
    // A lost game still credits its score, but only through Continue: the tap on Share answers -1
    // and leaves the balance at 0.
    ShowResult(700, false);
    stage_.Tap(kShare);
    EXPECT_EQ(Balance(), 0);
    stage_.Tap(kContinue);
    EXPECT_EQ(Balance(), 700);

    // Share credits the 50, which makes 750. Continue still answers after it, yet does not add
    // them again.
    ShowResult(50, true);
    stage_.Tap(kShare);
    stage_.Tap(kContinue);
    EXPECT_EQ(Balance(), 750);
    EXPECT_THAT(stage_.TakeAnswers(), ElementsAre(Pair(7, -1), Pair(7, 1), Pair(7, 2), Pair(7, 1)));
}

TEST_F(RewardPopUps, AnIncentiveAddsItsCoinsItself) {
    stage_.Show(MakeRef<IncentivesPopUp>(INCENTIVE_TYPE::TryingTheGame, 500));
    stage_.Tap({240, 74});
    // A second tap must not pay twice: the balance is 500, not 1000.
    stage_.Tap({240, 74});
    EXPECT_EQ(Balance(), 500);
}

TEST_F(RewardPopUps, EarnedCoinsNeedTheNetwork) {
    stage_.Java().SetOnline(false);
    stage_.Show(MakeRef<TapJoyCoinsEarnPopUp>(300));
    stage_.Tap({240, 120});
    EXPECT_EQ(FrontPopUpId(), PopUpId::ConnectionLost);
    EXPECT_EQ(Balance(), 0);

    // The failed attempt is not made up for later, so the balance is 300 from the second popup
    // alone, not 600.
    stage_.Java().SetOnline(true);
    stage_.Show(MakeRef<TapJoyCoinsEarnPopUp>(300));
    stage_.Tap({240, 120});
    EXPECT_EQ(Balance(), 300);
}

}  // namespace
}  // namespace vodezeri
