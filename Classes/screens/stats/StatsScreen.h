#pragma once

#include <array>
#include <string>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "TSYEngine/Textures/Leases.h"
#include "screens/widgets/DragAndSettle.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

class FriendsData;

enum class StatScreenTab { Statistics, Achievements, Collectibles };

// The overlay with a player's statistics and achievements: the player's own, or a friend's from the leaderboard
// while the player is signed in to Facebook. The achievements are a grid that the player drags up and down, and that
// settles on a row. The collectibles tab has a label, but nothing selects it.
//
//     engine::MakeRef<StatsScreen>()->ShowStats(UserData::GetInstance().GetUserIndex());
class StatsScreen : public tessaly::TSYGameScreen {
public:
    static constexpr int kAchievements = 14;
    static constexpr int kRowHeight = 140;
    static constexpr int kBottomLimit = -560;  // the grid's offset with its last row in view
    static constexpr float kAchievementSide = 128;

    // Sets the screen up for the record at that index of the leaderboard, and pushes it.
    void ShowStats(int playerIndex);
    void HideStats() { ExitScreen(); }
    void SelectTab(StatScreenTab tab);

    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;

    StatScreenTab GetSelectedTab() const { return tab_; }
    // How far the grid is scrolled: 0 shows the first row, kBottomLimit the last.
    int GetOffset() const { return grid_.Position(); }
    bool IsSettling() const { return grid_.IsSettling(); }
    bool IsGreyed(int achievement) const { return !achievements_.at(achievement).achieved; }

private:
    struct Achievement {
        tessaly::TextureLease texture;
        tessaly::TSYBasicObject picture;
        float baseY = 0;
        bool achieved = false;
    };

    FriendsData* ShownFriend() const;
    void LoadSprites();
    void LoadAchievements();
    void DrawAchievements();
    void DrawOwnRecord(float cx, float cy);
    void DrawFriendRecord(FriendsData& friendData, float cx, float cy);
    void DrawLevel(int level, const std::string& levelName, const std::string& separator, float cx, float cy);
    void DrawRow(const char* label, const std::string& value, float cx, float y);

    int playerIndex_ = 0;
    StatScreenTab tab_ = StatScreenTab::Statistics;
    DragAndSettle grid_{{.low = kBottomLimit, .high = 0, .spacing = kRowHeight}};
    std::string shownUserId_;

    tessaly::SheetLease sheet_;
    tessaly::SheetLease rateSheet_;  // the rating screen's frames, loaded while the statistics show
    tessaly::TSYBasicObject background_;
    tessaly::TSYBasicObject statsTab_;
    tessaly::TSYBasicObject achievementsTab_;
    tessaly::TSYBasicObject collectiblesTab_;
    std::array<tessaly::TSYBasicObject, 3> tabLabels_;
    tessaly::TSYBasicObject star_;
    tessaly::TSYBasicObject profile_;
    tessaly::TSYBasicObject statsImage_;
    PushButton publish_;
    PushButton invite_;
    PushButton close_;
    std::array<Achievement, kAchievements> achievements_;

    tessaly::TSYFontManager headingFont_;  // loaded with the screen's lettering, though no text of it is drawn now
    tessaly::TSYFontManager levelNameFont_;
    tessaly::TSYFontManager levelFont_;
    tessaly::TSYFontManager nameFont_;
    tessaly::TSYFontManager labelFont_;
    tessaly::TSYFontManager valueFont_;
    tessaly::TSYFontManager userIdFont_;
};

}  // namespace vodezeri
