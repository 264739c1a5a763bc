/*
 * Lists friends in two columns, lets the player search, scroll and tick them, and sends an
 * invitation to the ticked ones. The constructor asks for the friends and puts the screen up; the
 * reply only sets gotData_, and the next Update turns it into rows. rows_ holds the friends of
 * this visit and shownRows_ those that the search lets through. Both point to the same items, so a
 * tick outlasts a search, but drawing, touching, selecting and inviting work on shownRows_ alone.
 */
#include "screens/unused/MultiFriendSelectorScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Screens/TSYScreenManager.h"
#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "platform/analytics/QuorvelAnalyticsManager.h"
#include "platform/bridges/FacebookNotifications.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/bridges/QVFacebookAdapter.h"

namespace vodezeri {
namespace {

using tessaly::TSYNotificationCenter;

constexpr float kLeftColumn = 146;
constexpr float kRightColumn = 338;
constexpr int kFirstLineY = 166;
constexpr int kVisibleLines = 3;
// Rows are drawn only between these heights, and inside the list's box.
constexpr int kLowestRowY = 50;
constexpr int kHighestRowY = 229;
constexpr engine::Rect kListArea{44, 64, 392, 128};
constexpr engine::Point kMessage{240, 128};
constexpr engine::Color kInk{0.0157f, 0.1098f, 0.1608f, 1};
constexpr float kGreyedOut = 0.3f;
constexpr int kTapSlack = 6;

// The friends that this visit shows: all of them up to 50, else the next 50 in turn.
std::pair<int, int> ThisVisitsFriends(int count) {
    constexpr int page = MultiFriendSelectorScreen::kFriendsPerVisit;
    if (count <= page) return {0, count};
    int& visit = GameUtil::GetInstance().friendSelectorPage;
    // With 120 friends the visits show 0 to 49, then 50 to 99; the third would end at 150, past
    // 120, so it shows the last fifty, 70 to 119, and the turn starts over. The overlap keeps the
    // last page full.
    if (visit * page + page > count) {
        visit = 0;
        return {count - page, count};
    }
    const int first = visit++ * page;
    return {first, first + page};
}

}  // namespace

MultiFriendSelectorScreen::MultiFriendSelectorScreen() {
    TSYNotificationCenter& centre = TSYNotificationCenter::sharedNotificationCenter();
    // The observers are in place before the request, so a reply that comes at once is not missed.
    // It only raises a flag, because TakeFriends needs the sheet from LoadContent and its
    // HideLoader must follow the ShowLoader below.
    centre.addObserver(
        this, [this] { gotData_ = true; }, quorvel::kFBNonPlayingFriendsDataReceived);
    centre.addObserver(
        this, [this](engine::Object* text) { EditDisplayList(engine::TextOf(text)); },
        notification::kSearchTextEntered);
    centre.addObserver(
        this, [this] { SetSearching(true); }, notification::kSearching);
    centre.addObserver(
        this, [this] { SetSearching(false); }, notification::kNotSearching);
    quorvel::QVFacebookAdapter::GetInstance().PopulateNonPlayingFriendsDetails();
    tessaly::TSYScreenManager::GetInstance().AddScreen(this);
    tessaly::MiscAdapter::GetInstance().ShowLoader();
}

void MultiFriendSelectorScreen::LoadContent() {
    UseSheet("MFS");
    background_ = tessaly::TSYBasicObject("MFS/bg", tessaly::kLayoutCentre);
    listBackground_ = tessaly::TSYBasicObject("MFS/frndBG", {240, 129});
    selectAll_ = PushButton({"MFS/selectall"}, {113, 222});
    allTick_ = tessaly::TSYBasicObject("MFS/tick2", {62, 224});
    invite_ = PushButton({"MFS/invitebtn"}, {240, 46});
    close_ = PushButton({"MFS/closeBtn"}, background_.GetCenter() + engine::Point{218, 130});
    close_.WidenTouchArea(20);
    font_ = tessaly::TSYFontManager("toonish_20");
    font_.SetGlyphScale(0.8f);
    font_.SetColor(kInk);
}

void MultiFriendSelectorScreen::Update(std::int64_t time) {
    // The touch handlers are given no time of their own, so they hand this value to scroll_.
    seconds_ = time / 1000;
    if (gotData_ && waiting_) TakeFriends();
    scroll_.Update();
}

void MultiFriendSelectorScreen::TakeFriends() {
    waiting_ = false;
    auto& facebook = quorvel::QVFacebookAdapter::GetInstance();
    const auto [first, end] = ThisVisitsFriends(facebook.GetNonPlayingFriendsCount());
    rows_.clear();
    for (int index = first; index < end; ++index) {
        rows_.push_back(engine::MakeRef<MFSListItem>(facebook.GetNonPlayingFriendsName(index),
                                                     facebook.GetNonPlayingFriendsID(index)));
    }
    shownRows_ = rows_;
    LayOut();
    tessaly::MiscAdapter::GetInstance().HideLoader();
}

// Two to a line, from the top, and the list back at its start.
void MultiFriendSelectorScreen::LayOut() {
    for (std::size_t i = 0; i < shownRows_.size(); ++i) {
        const int line = static_cast<int>(i / 2);
        // Rows 0 and 1 stand at 166, rows 2 and 3 one pitch lower, and so on down.
        shownRows_[i]->SetPlace(i % 2 == 0 ? kLeftColumn : kRightColumn, kFirstLineY - line * kLinePitch);
    }
    // An odd friend still needs a line: 7 friends make 4 lines, and with 3 in view the list can
    // scroll by one pitch. With three lines or fewer the limit is 0.
    const int lines = static_cast<int>((shownRows_.size() + 1) / 2);
    scroll_.JumpTo(0);
    scroll_.SetHigh(std::max(0, lines - kVisibleLines) * kLinePitch);
}

bool MultiFriendSelectorScreen::ContainsSearchTearm(const std::string& name, const std::string& term) {
    // Compares byte by byte. The casts matter, since tolower is undefined for negative values
    // other than EOF.
    const auto sameLetter = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    // An empty term is found at the start of a name, so clearing the search brings the list back;
    // an empty name matches nothing.
    return std::search(name.begin(), name.end(), term.begin(), term.end(), sameLetter) != name.end();
}

void MultiFriendSelectorScreen::EditDisplayList(const std::string& text) {
    shownRows_.clear();
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(shownRows_),
                 [&text](const auto& row) { return ContainsSearchTearm(row->GetName(), text); });
    // The row under the finger may just have been filtered out, so its tap is dropped.
    touchedRow_ = nullptr;
    LayOut();
}

void MultiFriendSelectorScreen::SetSearching(bool searching) {
    searching_ = searching;
    const float shade = searching ? kGreyedOut : 1;
    selectAll_.Sprite().SetColorWith(shade, shade, shade);
    allTick_.SetColorWith(shade, shade, shade);
}

void MultiFriendSelectorScreen::Draw() {
    tessaly::GLUtils::DrawDimmingLayer();
    background_.Draw();
    listBackground_.Draw();
    {
        const tessaly::GLUtils::LayoutClip clip(kListArea);
        for (const auto& row : shownRows_) {
            const int y = row->GetY() + scroll_.Position();
            // At a scroll of 63 the first line stands at 229 and is still drawn; at 64 it is left
            // out.
            if (y > kLowestRowY && y <= kHighestRowY) row->Draw(scroll_.Position());
        }
    }
    DrawMessage();
    selectAll_.Draw();
    if (allSelected_) allTick_.Draw();
    invite_.Draw();
    close_.Draw();
}

void MultiFriendSelectorScreen::DrawMessage() {
    // A missing connection is reported first, even over a list that has already arrived.
    if (!tessaly::MiscAdapter::GetInstance().IsConnectedToNetwork()) {
        font_.DrawCentredOn(kMessage, "Unable to Fetch Friends List");
    } else if (waiting_) {
        font_.DrawCentredOn(kMessage, "Loading...");
    }
}

MFSListItem* MultiFriendSelectorScreen::RowAt(int x, int y) {
    const auto pointInList =
        static_cast<float>(x) >= kListArea.x && static_cast<float>(x) <= kListArea.x + kListArea.width &&
        static_cast<float>(y) >= kListArea.y && static_cast<float>(y) <= kListArea.y + kListArea.height;
    // Rows are clipped to this area when drawn, so their hidden parts must not take touches
    // either.
    if (!pointInList) return nullptr;
    for (const auto& row : shownRows_) {
        if (row->Contains(x, y, scroll_.Position())) return row.get();
    }
    return nullptr;
}

void MultiFriendSelectorScreen::HandleTouchAtX(int x, int y) {
    if (invite_.Press(x, y) || close_.Press(x, y)) return;
    if (!searching_ && selectAll_.Press(x, y)) return;
    touchedRow_ = RowAt(x, y);
    touchStartY_ = y;
    // Negated here as in the move handler; the two signs must agree, or the first move would make
    // the list jump.
    if (Drags()) scroll_.Begin(-y, seconds_);
}

void MultiFriendSelectorScreen::HandleTouchMoveAtX(int x, int y) {
    for (PushButton* button : {&invite_, &close_, &selectAll_}) button->Move(x, y);
    // A drift of up to 6 units up or down still counts as a tap. Past that the row is forgotten,
    // and moving the finger back does not make it a tap again.
    if (std::abs(y - touchStartY_) > kTapSlack) touchedRow_ = nullptr;
    scroll_.Move(-y);
}

void MultiFriendSelectorScreen::HandleTouchEndAtX(int x, int y) {
    scroll_.End(seconds_);
    if (invite_.Release(x, y)) return Invite();
    if (close_.Release(x, y)) {
        GameUtil::LogGUIEvents("invite_close_button");
        return Close();
    }
    // Release comes before the check, so the button is let go even if a search began during the
    // touch.
    if (selectAll_.Release(x, y) && !searching_) return SelectAll();
    MFSListItem* row = std::exchange(touchedRow_, nullptr);
    if (row && RowAt(x, y) == row) {
        row->SetSelected(!row->IsSelected());
        // A row changed by hand ends the all-selected state, so the next SelectAll ticks
        // everything shown instead of clearing it.
        allSelected_ = false;
    }
}

void MultiFriendSelectorScreen::SelectAll() {
    allSelected_ = !allSelected_;
    for (const auto& row : shownRows_) row->SetSelected(allSelected_);
}

void MultiFriendSelectorScreen::Invite() {
    GameUtil::LogGUIEvents("mfs_invite");
    engine::Array chosen;
    for (const auto& row : shownRows_) {
        if (row->IsSelected()) chosen.Add(engine::MakeRef<engine::String>(row->GetFacebookID()));
    }
    tessaly::QuorvelAnalyticsManager::TrackFriendInvites(static_cast<std::int64_t>(chosen.size()));
    quorvel::QVFacebookAdapter::GetInstance().SendRequestToSelectedFriends(kInvitation, chosen);
    Close();
}

void MultiFriendSelectorScreen::Close() {
    // Invite and the close button both end here, so observers of kScreenClosed are told in either
    // case.
    ExitScreen();
    TSYNotificationCenter::sharedNotificationCenter().postNotification(notification::kScreenClosed);
}

}  // namespace vodezeri
