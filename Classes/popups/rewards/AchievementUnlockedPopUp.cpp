/*
 * Shows the reward with the achievement's badge, and on collect publishes the achievement for a
 * player signed in to Facebook. The achievement's name serves both as the badge's texture name and
 * as the key to its feed story.
 */
#include "popups/rewards/AchievementUnlockedPopUp.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "popups/Sharing.h"

namespace vodezeri {
namespace {

constexpr float kBadgeSide = 128;

// The name comes from the server's record, and must not lead out of the package.
bool IsPlainFileName(std::string_view name) {
    // The explicit length keeps the null character in the set; without it the view would end after
    // the backslash.
    constexpr std::string_view kSeparators("/\\\0", 3);
    // "badge.png" passes, while an empty name, "../badge.png" and "a/badge.png" do not.
    return !name.empty() && name.front() != '.' && name.find_first_of(kSeparators) == std::string_view::npos;
}

}  // namespace

AchievementUnlockedPopUp::AchievementUnlockedPopUp() : PopUp(PopUpId::AchievementUnlocked, Backdrop::Dimmed) {}

void AchievementUnlockedPopUp::LoadContent() {
    const auto centre = AddSprite("popups/bigFrame", kScreenCentre).GetCenter();
    AddButton(kStandardButton, centre + Offset{65, -40}, "COLLECT", Answer::CollectAchievement).Does([this] {
        // PublishFeed does not check the login, so it is done here.
        if (GameUtil::GetInstance().IsFBLogin()) PublishAchievement(achievement_);
    });
    AddSprite("popups/coin", centre + Offset{42, -22});
    // A name that is refused costs only the badge; the rest of the popup is laid out as usual.
    if (IsPlainFileName(achievement_)) AddBadge(centre + Offset{-70, -10});
    AddText("New Achievement!", centre + Offset{0, 53}, kHeadingFont);
    AddText("Collect", centre + Offset{65, 10});
    AddText("coins!", centre + Offset{106, -10});
    AddText(GameUtil::AddCommasInNumber(kAchievementReward), centre + Offset{50, -10}, kAmountFont);
}

void AchievementUnlockedPopUp::AddBadge(engine::Point centre) {
    // Held in a member because the sprite draws from this texture for as long as the popup is
    // loaded.
    badge_ = tessaly::TextureLease(achievement_);
    Sprite& badge = AddSprite(Sprite());
    badge.InitializeSimple(0, 0, kBadgeSide, kBadgeSide, badge_.get());
    badge.SetScalingFactor(0.9f);
    badge.SetCenter(centre);
}

void AchievementUnlockedPopUp::UnloadContent() {
    PopUp::UnloadContent();
    // Released after the base class has unloaded its content, which includes the sprite that uses
    // the texture.
    badge_ = {};
}

void AchievementUnlockedPopUp::PublishAchievement(const std::string& name) {
    PublishFeed(GameData::GetInstance().GetFeedIdForAchievement(name));
}

}  // namespace vodezeri
