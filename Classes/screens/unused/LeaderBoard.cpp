/*
 * Fills SlidingPanel with the entries of UserData, or with a request to connect while IsFBLogin
 * answers false. A null from GetFriend marks the end of the entries: drawing, tapping and the
 * placeholder loop all go by it, and the rows beyond become invitations. The frame, the
 * invitation's picture and its button exist once and are moved to each row just before they are
 * drawn there.
 */
#include "screens/unused/LeaderBoard.h"

#include <algorithm>
#include <string>

#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/UserData.h"
#include "DataManagers/unused/FriendsData.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "screens/ScreenActions.h"
#include "screens/stats/StatsScreen.h"
#include "screens/unused/MultiFriendSelectorScreen.h"

namespace vodezeri {
namespace {

// Within a row, from its centre.
constexpr float kRankX = -128;
constexpr float kPictureX = -82;
constexpr float kTextX = -42;
constexpr float kInviteX = 62;
constexpr float kCoinsX = 128;

void OpenFriendStatistics(int index) {
    // The reference made here ends with this statement, so ShowStats has to see to it that the
    // screen lives on.
    engine::MakeRef<StatsScreen>()->ShowStats(index);
}

}  // namespace

LeaderBoard::LeaderBoard() : SlidingPanel("leaderboard/leaderboard", "") {
    // While SlidingPanel's constructor runs, the override below is not yet in reach, so the first
    // look is set here.
    ShowToggle(Toggle(), false);
    ShowPlaceholders();
    // The call above serves the entries already held; this repeats it each time friends' data is
    // announced.
    tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &LeaderBoard::ShowPlaceholders,
                                                                           notification::kGotFriendsData);
}

// Until its picture has come, each entry shows the loading sign.
void LeaderBoard::ShowPlaceholders() {
    const UserData& user = UserData::GetInstance();
    for (int row = 0; FriendsData* entry = user.GetFriend(row); ++row) entry->SetPlaceHolder();
}

void LeaderBoard::ShowToggle(PushButton& toggle, bool active) {
    toggle.SetLook(active ? ButtonLook{"leaderboard/lb_button_glow", "leaderboard/lb_button"}
                          : ButtonLook{"leaderboard/lb_button", "leaderboard/lb_button_glow"});
}

int LeaderBoard::RowCount() const {
    // With a count of 2, the larger of 6 and 3 gives six rows; with a count of 9 there are ten.
    return std::max(kLeastRows, UserData::GetInstance().GetFriendsCount() + 1);
}

bool LeaderBoard::ShowsRows() const {
    return GameUtil::GetInstance().IsFBLogin();
}

void LeaderBoard::DrawRow(int row, engine::Point centre) {
    if (UserData::GetInstance().GetFriend(row)) return DrawFriend(row, centre);
    DrawInvitation(centre);
}

void LeaderBoard::DrawFriend(int row, engine::Point centre) {
    FriendsData& entry = *UserData::GetInstance().GetFriend(row);
    const engine::Point picture = centre + engine::Point{kPictureX, 0};
    entry.DrawImage(picture.x, picture.y);
    // Drawn after the picture, so that the frame lies on top of it.
    profileFrame_.SetCenter(picture);
    profileFrame_.Draw();

    // Rows count from 0, ranks from 1.
    nameFont_.DrawString(centre.x + kRankX, centre.y, std::to_string(row + 1));
    const float textX = centre.x + kTextX;
    nameFont_.DrawString(textX, centre.y + 12, entry.GetCroppedName(), tessaly::TextAlignment::Left);
    smallFont_.DrawString(textX, centre.y - 12, "Level " + std::to_string(entry.GetLevel()),
                          tessaly::TextAlignment::Left);
    numberFont_.DrawString(centre.x + kCoinsX, centre.y - 12, GameUtil::NumberFormatter(entry.GetCoins()),
                           tessaly::TextAlignment::Right);
}

void LeaderBoard::DrawInvitation(engine::Point centre) {
    inviteFriends_.SetCenter(centre + engine::Point{kPictureX, 0});
    inviteFriends_.Draw();
    // Only a picture of a button here: it is never pressed itself, and the tap arrives through
    // TapRow for the row as a whole.
    invite_.Sprite().SetCenter(centre + engine::Point{kInviteX, 0});
    invite_.Draw();
}

void LeaderBoard::TapRow(int row) {
    if (UserData::GetInstance().GetFriend(row)) {
        OpenFriendStatistics(row);
    } else {
        PlayClick();
        engine::MakeRef<MultiFriendSelectorScreen>();  // it shows itself
    }
}

void LeaderBoard::DrawInstead(engine::Point centre) {
    smallFont_.DrawString(centre.x, centre.y + 44, "To send gifts to friends and share your");
    smallFont_.DrawString(centre.x, centre.y + 26, "achievements connect with Facebook!");
    connect_.Sprite().SetCenter(centre + engine::Point{0, -22});
    connect_.Draw();
}

bool LeaderBoard::PressContent(int x, int y) {
    // connect_ keeps the place where it was last drawn, so without the ShowsRows check it could
    // take touches meant for the rows after a sign-in.
    return !ShowsRows() && connect_.Press(x, y);
}

void LeaderBoard::MoveContent(int x, int y) {
    connect_.Move(x, y);
}

bool LeaderBoard::ReleaseContent(int x, int y) {
    if (!connect_.Release(x, y)) return false;
    SignInWithFacebook();
    return true;
}

}  // namespace vodezeri
