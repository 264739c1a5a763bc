#pragma once

#include <string>
#include <vector>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "screens/unused/MFSListItem.h"
#include "screens/widgets/DragAndSettle.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// Invites Facebook friends who do not play yet: up to 50 of them a visit, each ticked by a tap or all at once. Building
// it asks for the friends and pushes it over the current screen.
class MultiFriendSelectorScreen final : public tessaly::TSYGameScreen {
public:
    static constexpr int kFriendsPerVisit = 50;
    static constexpr int kLinePitch = 45;
    static constexpr char kInvitation[] = "Come and join me in Pawfall Slots!";

    MultiFriendSelectorScreen();

    void LoadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { Close(); }

    // Shows only the friends whose names hold the text, in their order; an empty text shows them all.
    void EditDisplayList(const std::string& text);
    static bool ContainsSearchTearm(const std::string& name, const std::string& term);

    const std::vector<engine::Ref<MFSListItem>>& ShownRows() const { return shownRows_; }
    bool IsWaiting() const { return waiting_; }

private:
    void TakeFriends();
    void LayOut();
    void SelectAll();
    void Invite();
    void Close();
    void SetSearching(bool searching);
    MFSListItem* RowAt(int x, int y);
    bool Drags() const { return shownRows_.size() > 4; }
    void DrawMessage();

    tessaly::TSYBasicObject background_;
    tessaly::TSYBasicObject listBackground_;
    PushButton selectAll_;
    tessaly::TSYBasicObject allTick_;
    PushButton invite_;
    PushButton close_;
    tessaly::TSYFontManager font_;
    std::vector<engine::Ref<MFSListItem>> rows_;
    std::vector<engine::Ref<MFSListItem>> shownRows_;
    DragAndSettle scroll_{{.low = 0, .high = 0, .spacing = kLinePitch}};
    MFSListItem* touchedRow_ = nullptr;
    std::int64_t seconds_ = 0;
    int touchStartY_ = 0;
    bool allSelected_ = false;
    bool waiting_ = true;
    bool searching_ = false;
    bool gotData_ = false;
};

}  // namespace vodezeri
