#pragma once

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "screens/lobby/HourlyBonus.h"

namespace vodezeri {

// The lobby's board with the treasure box: a countdown, and then a button that collects the hourly bonus. The sheets
// "leaderboard" and "popups" must be loaded.
class HourlyBonusBoard {
public:
    HourlyBonusBoard();

    void Update();
    void Draw();
    // Apart, because they fly over the HUD.
    void DrawCoins() { bonus_.DrawCoins(); }
    // The button acts as soon as it is touched.
    void HandleTouchAt(int x, int y);

    void SetY(float y) { board_.SetY(y); }

private:
    void ShowState();
    void Pulse();
    void PlaceOnBoard();
    void DrawRemainingTime();

    tessaly::TSYBasicObject board_{"leaderboard/hourlyBonusBoard", {426, 236}};
    tessaly::TSYBasicObject button_;
    tessaly::TSYBasicObject box_;
    tessaly::TSYFontManager textFont_{"toonish_12", 1};
    tessaly::TSYFontManager numberFont_{"geometric_12"};
    HourlyBonus bonus_;
    bool ready_ = HourlyBonus::IsDue();
    bool touched_ = false;  // the frames are those of a touch, not of the state
    float pulseDirection_ = 1;
};

}  // namespace vodezeri
