#pragma once

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "screens/unused/SlidingPanel.h"

namespace vodezeri {

// The friends' leaderboard: the player and the Facebook friends who play, richest first, and a place to invite more.
// A guest is asked to connect with Facebook instead. The sheets "leaderboard" and "hud" must be loaded.
class LeaderBoard : public SlidingPanel {
public:
    static constexpr int kLeastRows = 6;

    LeaderBoard();

    // One row for each entry of the leaderboard, at least six; the rows past its end invite friends.
    int RowCount() const override;

private:
    void ShowPlaceholders();
    void DrawRow(int row, engine::Point centre) override;
    void DrawFriend(int row, engine::Point centre);
    void DrawInvitation(engine::Point centre);
    void TapRow(int row) override;
    bool ShowsRows() const override;
    void DrawInstead(engine::Point centre) override;
    bool PressContent(int x, int y) override;
    void MoveContent(int x, int y) override;
    bool ReleaseContent(int x, int y) override;
    void ShowToggle(PushButton& toggle, bool active) override;

    tessaly::TSYBasicObject profileFrame_{"leaderboard/profileFrame"};
    tessaly::TSYBasicObject inviteFriends_{"leaderboard/inviteFriends"};
    PushButton invite_{{"leaderboard/invitebutton"}};
    PushButton connect_{{"leaderboard/FBconnect"}};
    tessaly::TSYFontManager smallFont_{"toonish_10"};
    tessaly::TSYFontManager nameFont_{"toonish_20"};
    tessaly::TSYFontManager numberFont_{"geometric_12"};
};

}  // namespace vodezeri
