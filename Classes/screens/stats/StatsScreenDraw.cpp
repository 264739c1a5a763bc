/*
 * Draws the statistics overlay from what StatsScreen.cpp has loaded. The dimming, background, tab
 * labels, close button and name come first, and then the open tab's content: the achievement grid,
 * or the record of the player or friend. Text is placed relative to the background's centre, but
 * the achievement band and the friend's picture have fixed screen places. Records are read afresh
 * at each draw, so changed numbers show at once.
 */
#include "screens/stats/StatsScreen.h"

#include <algorithm>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "DataManagers/unused/FriendsData.h"
#include "TSYEngine/Graphics/GLUtils.h"

namespace vodezeri {

using namespace tessaly;

namespace {

// The achievements show through a band of the screen.
constexpr float kBandBottom = 25;
// The band is 188 units high and rows are 140 apart. At rest one row shows whole, from 76 to 204,
// and the row below it shows its top 39 units, from 25 to 64.
constexpr float kBandTop = 213;
constexpr engine::Point kFriendPicture{109, 180};
// Statistics: labels and values in two columns from the background's centre.
constexpr float kLabelX = -35;
constexpr float kValueX = 108;
constexpr int kLevelNameLine = 10;  // characters before a level name breaks at a space

}  // namespace

void StatsScreen::Draw() {
    GLUtils::DrawDimmingLayer();
    background_.Draw();
    for (TSYBasicObject& label : tabLabels_) label.Draw();
    close_.Draw();

    const auto [cx, cy] = background_.GetCenter();
    // Asked once, so that the name and the record below it belong to the same player.
    FriendsData* friendData = ShownFriend();
    const std::string& name = friendData ? friendData->GetFirstName() : UserData::GetInstance().GetFirstName();
    nameFont_.DrawString(cx - 200, cy + 90, name, TextAlignment::Left);

    if (tab_ == StatScreenTab::Achievements) {
        achievementsTab_.Draw();
        DrawAchievements();
    } else if (tab_ == StatScreenTab::Collectibles) {
        collectiblesTab_.Draw();
    } else if (friendData) {
        DrawFriendRecord(*friendData, cx, cy);
    } else {
        DrawOwnRecord(cx, cy);
    }
}

// Each picture shows only where it overlaps the band; one that crosses an edge is cut to it.
void StatsScreen::DrawAchievements() {
    for (Achievement& achievement : achievements_) {
        TSYBasicObject& picture = achievement.picture;
        // Offsets are 0 or negative within the limits, and subtracting one lifts the grid: at -140
        // the second row, whose base is 0, stands at 140.
        const float centreY = achievement.baseY - static_cast<float>(grid_.Position());
        const float bottom = centreY - kAchievementSide / 2;
        const float top = centreY + kAchievementSide / 2;
        if (top <= kBandBottom || bottom >= kBandTop) continue;
        // At offset -50 the first row spans 126 to 254, so 41 units are cut from its top. The part
        // drawn starts 41 down in the picture, is 87 high and stands at y 126.
        const float cutTop = std::max(top - kBandTop, 0.0f);
        const float cutBottom = std::max(kBandBottom - bottom, 0.0f);
        picture.SetRect(0, cutTop, kAchievementSide, kAchievementSide - cutTop - cutBottom);
        // A cut at the bottom moves the lower edge up to the band's, so what remains of the
        // picture does not shift. The x stays as LoadAchievements set it.
        picture.SetPosition(picture.GetX(), bottom + cutBottom);
        picture.Draw();
        // The whole picture is restored, so the cut does not carry over to later draws.
        picture.SetRect(0, 0, kAchievementSide, kAchievementSide);
    }
}

void StatsScreen::DrawOwnRecord(float cx, float cy) {
    const UserData& user = UserData::GetInstance();
    statsTab_.Draw();
    // The same condition guards these buttons in HandleTouchAtX; the two must change together, or
    // a hidden button would answer touches.
    if (GameUtil::GetInstance().IsFBLogin()) {
        publish_.Draw();
        invite_.Draw();
    }
    statsImage_.Draw();
    profile_.Draw();
    star_.Draw();
    DrawLevel(user.GetLevel(), user.GetLevelName(), "  ", cx, cy);
    // Six lines stand 31 units apart, from 25 above the centre to 130 below it.
    DrawRow("Player Since", user.GetJoiningDate(), cx, cy + 25);
    DrawRow("Total Spins", std::to_string(user.GetTotalSpins()), cx, cy - 6);
    DrawRow("Highest Payout", GameUtil::NumberFormatter(user.GetMaxWIn()), cx, cy - 37);
    DrawRow("Bonus Round", std::to_string(user.GetBonusRounds()), cx, cy - 68);
    DrawRow("Free Spins", std::to_string(user.GetTotalFreeSpins()), cx, cy - 99);
    // Written out rather than through DrawRow because the id has a font of its own.
    labelFont_.DrawString(cx + kLabelX, cy - 130, "User ID", TextAlignment::Left);
    userIdFont_.DrawString(cx + kValueX, cy - 130, shownUserId_, TextAlignment::Left);
}

// Invite needs no check for the login, since ShownFriend gives a friend only while the player is
// signed in. The picture is drawn before profile_, which therefore lies over it. The friend's
// values arrive as text and are shown unformatted, in five rows that are spaced wider than the
// player's six.
void StatsScreen::DrawFriendRecord(FriendsData& friendData, float cx, float cy) {
    statsTab_.Draw();
    invite_.Draw();
    friendData.DrawImage(kFriendPicture.x, kFriendPicture.y);
    profile_.Draw();
    star_.Draw();
    DrawLevel(friendData.GetLevel(), friendData.GetLevelName(), " ", cx, cy);
    DrawRow("Player Since", friendData.GetPirateSince(), cx, cy + 14);
    DrawRow("Total Spins", friendData.GetTotalSpins(), cx, cy - 22);
    DrawRow("Highest Payout", friendData.GetHighestPayout(), cx, cy - 56);
    DrawRow("Bonus Round", friendData.GetBonusRounds(), cx, cy - 92);
    DrawRow("Free Spins", friendData.GetFreeSpins(), cx, cy - 126);
}

// The level in the star, its name under the picture, and "Level" with the number below that.
void StatsScreen::DrawLevel(int level, const std::string& levelName, const std::string& separator, float cx, float cy) {
    // Given no alignment, unlike the other texts here, so the font's default applies to the number
    // in the star.
    levelFont_.DrawString(cx - 189, cy + 20, std::to_string(level));
    levelNameFont_.DrawMultipleLineString(kLevelNameLine, cx - 200, cy - 26, levelName, TextAlignment::Left);
    levelNameFont_.DrawString(cx - 200, cy - 70, "Level" + separator + std::to_string(level), TextAlignment::Left);
}

void StatsScreen::DrawRow(const char* label, const std::string& value, float cx, float y) {
    labelFont_.DrawString(cx + kLabelX, y, label, TextAlignment::Left);
    valueFont_.DrawString(cx + kValueX, y, value, TextAlignment::Left);
}

}  // namespace vodezeri
