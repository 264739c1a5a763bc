/*
 * Sets up the statistics overlay for one player, and handles its touches and its clean-up; the
 * drawing is done in StatsScreenDraw.cpp. ShowStats stores the player's index, loads everything
 * for it and then pushes the screen itself. The index decides through ShownFriend whose record is
 * meant, and tab_ decides which buttons or grid answer a touch. The grid's offset is kept in
 * grid_, and the pictures keep the places they have at offset 0.
 */
#include "screens/stats/StatsScreen.h"

#include <string>
#include <utility>

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "DataManagers/unused/FriendsData.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "engine/core/Clock.h"
#include "popups/Sharing.h"
#include "screens/ScreenActions.h"

namespace vodezeri {

using namespace tessaly;

namespace {

constexpr char kSheet[] = "statscreen";
constexpr char kRateSheet[] = "RateScreen";
constexpr char kFeedStory[] = "f_17";
constexpr float kButtonScale = 0.9f;
constexpr engine::Point kCloseOffset{215, 125};
constexpr float kCloseMargin = 20;
constexpr engine::Point kStarShift{-8, 50};
constexpr std::size_t kShownIdLength = 10;
// A drag of the achievements that travels no further than this, both ways counted, is a tap, which moves nothing.
constexpr int kTapTravel = 4;

// The achievements: three to a row, 140 units apart, seen through a band of the screen.
constexpr int kPerRow = 3;
constexpr float kColumnSpacing = 140;
constexpr float kFirstColumnX = 100;
constexpr float kTopRowY = 420;
constexpr engine::Color kGreyed{0.3f, 0.3f, 0.3f, 1};

// The length is compared first because the subtraction is unsigned and would wrap for a shorter
// text. With a count of 10, a text of 12 characters starts at its third one.
std::string LastCharacters(const std::string& text, std::size_t count) {
    return text.size() <= count ? text : text.substr(text.size() - count);
}

}  // namespace

void StatsScreen::ShowStats(int playerIndex) {
    // The index must be set before LoadAchievements, which finds the record through it.
    playerIndex_ = playerIndex;
    tab_ = StatScreenTab::Statistics;
    grid_.JumpTo(0);
    // This is the signed-in player's own id whatever index was passed; it is drawn with the own
    // record alone.
    shownUserId_ = LastCharacters(UserData::GetInstance().GetUserID(), kShownIdLength);
    LoadSprites();
    LoadAchievements();
    TSYScreenManager::GetInstance().AddScreen(this);
    RevealScreen();
}

void StatsScreen::LoadSprites() {
    sheet_ = SheetLease(kSheet);
    rateSheet_ = SheetLease(kRateSheet);
    background_ = TSYBasicObject("statscreen/bg", kLayoutCentre);
    statsTab_ = TSYBasicObject("statscreen/tab_stats");
    achievementsTab_ = TSYBasicObject("statscreen/tab_achievements");
    collectiblesTab_ = TSYBasicObject("statscreen/tab_collectibles");
    tabLabels_ = {TSYBasicObject("statscreen/stat"), TSYBasicObject("statscreen/ach"),
                  TSYBasicObject("statscreen/coll")};
    star_ = TSYBasicObject("statscreen/star");
    // Moves the star from where its frame puts it, so the shift is relative and must be applied
    // once per load.
    star_.MovePosition(kStarShift.x, kStarShift.y);
    profile_ = TSYBasicObject("statscreen/profile");
    statsImage_ = TSYBasicObject("statscreen/statsImage");

    publish_ = PushButton(ButtonLook{"statscreen/publish", "statscreen/publish_glow"}.Silent());
    invite_ = PushButton(ButtonLook{"statscreen/invite", "statscreen/invite_glow"}.Silent());
    for (auto [button, centre] : {std::pair{&publish_, engine::Point{70, 46}}, {&invite_, engine::Point{154, 46}}}) {
        button->Sprite().SetScaleFromCenter(kButtonScale);
        button->Sprite().SetCenter(centre);
    }
    // The close button hangs on the background's centre, so the background has to exist by now.
    // Publish and invite have fixed places on the screen instead.
    const engine::Point centre = background_.GetCenter();
    close_ = PushButton({"statscreen/closeBtn", "statscreen/closeBtnGlow"},
                        {centre.x + kCloseOffset.x, centre.y + kCloseOffset.y});
    close_.WidenTouchArea(kCloseMargin);

    headingFont_ = TSYFontManager("toonish_23");
    levelNameFont_ = TSYFontManager("toonish_20");
    levelNameFont_.SetGlyphScale(0.8f);
    levelFont_ = TSYFontManager("toonish_12", 0.5f);
    nameFont_ = TSYFontManager("toonish_28", 0.5f);
    labelFont_ = TSYFontManager("blue_toonish_18", 1);
    valueFont_ = TSYFontManager("geometric_18", 0.5f);
    userIdFont_ = TSYFontManager("geometric_12_inapp", 2);
}

// Picture i stands in column i mod 3 of row i div 3, the first row at the top of the band.
void StatsScreen::LoadAchievements() {
    const FriendsData* friendData = ShownFriend();
    for (int i = 0; i < kAchievements; ++i) {
        Achievement& achievement = achievements_[i];
        // The ids run from "a_1" to "a_14", and the same text names the texture and the
        // achievement in the player's record.
        const std::string id = "a_" + std::to_string(i + 1);
        achievement.texture = TextureLease(id);
        achievement.picture.InitializeSimple(0, 0, kAchievementSide, kAchievementSide, achievement.texture.get());
        // The 2 added puts the first row at 420 - 2 * 140 = 140, inside the band. Picture 13 is in
        // row 4, column 1: its base is 420 - 6 * 140 = -420, which the offset of -560 lifts to the
        // same 140.
        const int row = i / kPerRow + 2;
        achievement.baseY = kTopRowY - static_cast<float>(row * kRowHeight);
        achievement.picture.SetCenter(kFirstColumnX + static_cast<float>(i % kPerRow) * kColumnSpacing,
                                      achievement.baseY);
        // Read once per load, so an achievement won while the screen is open stays grey until it
        // is shown again.
        achievement.achieved = friendData ? friendData->IsAchieved(id) : UserData::GetInstance().IsAchieved(id);
        if (!achievement.achieved)
            achievement.picture.SetColor(kGreyed.red, kGreyed.green, kGreyed.blue, kGreyed.alpha);
    }
}

// None for the player's own record, and for an index that the leaderboard lacks.
FriendsData* StatsScreen::ShownFriend() const {
    // The pointer is asked for anew at each use and not kept, and callers must be ready for null,
    // which means the player's own record.
    const UserData& user = UserData::GetInstance();
    if (!GameUtil::GetInstance().IsFBLogin() || playerIndex_ == user.GetUserIndex()) return nullptr;
    return user.GetFriend(playerIndex_);
}

void StatsScreen::UnloadContent() {
    // The sprites are dropped before the leases on the sheets below, so none is left pointing at a
    // sheet that has been given up.
    achievements_ = {};
    background_ = statsTab_ = achievementsTab_ = collectiblesTab_ = star_ = profile_ = statsImage_ = {};
    tabLabels_ = {};
    publish_ = invite_ = close_ = {};
    for (TSYFontManager* font :
         {&headingFont_, &levelNameFont_, &levelFont_, &nameFont_, &labelFont_, &valueFont_, &userIdFont_}) {
        *font = TSYFontManager();
    }
    sheet_ = {};
    rateSheet_ = {};
}

void StatsScreen::SelectTab(StatScreenTab tab) {
    // A tap on the open tab makes no sound. A change of tab leaves the grid's offset alone, so the
    // achievements come back where they were.
    if (tab == tab_) return;
    PlayClick();
    tab_ = tab;
}

void StatsScreen::HandleBackButton() {
    PlayClick();
    HideStats();
}

void StatsScreen::Update(std::int64_t /*time*/) {
    grid_.Update();
}

void StatsScreen::HandleTouchAtX(int x, int y) {
    if (statsTab_.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) {
        SelectTab(StatScreenTab::Statistics);
    } else if (achievementsTab_.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) {
        GameUtil::LogGUIEvents("achieve_button");
        SelectTab(StatScreenTab::Achievements);
    } else {
        close_.Press(x, y);
    }
    // tab_ may have just changed above, so the touch that opens the achievements also begins a
    // drag of the grid.
    if (tab_ == StatScreenTab::Statistics && GameUtil::GetInstance().IsFBLogin()) {
        // Publish is not drawn for a friend, so it must not take the touch there. On the own
        // record invite is tried only if publish did not take it.
        if (ShownFriend() || !publish_.Press(x, y)) invite_.Press(x, y);
    } else if (tab_ == StatScreenTab::Achievements) {
        grid_.Begin(y, engine::clock::Seconds());
    }
}

void StatsScreen::HandleTouchMoveAtX(int x, int y) {
    for (PushButton* button : {&close_, &publish_, &invite_}) button->Move(x, y);
    if (tab_ == StatScreenTab::Achievements) grid_.Move(y);
}

void StatsScreen::HandleTouchEndAtX(int x, int y) {
    // Closing comes first and ends the handling, so that a screen on its way out does not also
    // publish or settle its grid.
    if (close_.Release(x, y)) return HideStats();
    if (publish_.Release(x, y)) PublishFeed(kFeedStory);
    if (invite_.Release(x, y)) GameUtil::LogGUIEvents("invite_button");
    if (tab_ != StatScreenTab::Achievements) return;
    // A travel of 5 ends as a drag, with the time passed on, while 4 or less is let go as a tap.
    if (grid_.DragLength() > kTapTravel) {
        grid_.End(engine::clock::Seconds());
    } else {
        grid_.LetGo();
    }
}

}  // namespace vodezeri
