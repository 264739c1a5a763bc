#pragma once

#include <string_view>

#include "DataManagers/Coins.h"
#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// One team's column on the weekly tally: a fill that rises from empty to the team's share of the week's coins, and the
// count of those coins rolling up beside it. The frames carry their places; the fill's frame is stored turned in its
// sheet, so that a rectangle cut from its fixed place there shows the bottom part of the column.
class TallyBar {
public:
    struct Look {
        std::string_view team;     // "zel" or "dorv", which name the frames
        engine::Point fillCorner;  // of the fill's frame in the sheet, in layout units
        float width = 0;           // of the fill
        float fullLength = 0;      // of the fill at 100 percent
    };

    explicit TallyBar(const Look& look);

    // Frames of roll-up and growth.
    static constexpr double kRollFrames = 60;

    // The coins and the share to grow to. A share outside 0 to 100 stops at the nearer end.
    void SetTarget(Coins coins, int percentage);
    // One frame: the fill grows by a layout unit, and the count by its step.
    void Grow();
    float TargetLength() const { return targetLength_; }
    float ShownLength() const { return shownLength_; }
    Coins ShownCoins() const { return shownCoins_; }
    bool HasArrived() const { return shownLength_ >= targetLength_ && shownCoins_ >= targetCoins_; }

    void Draw();

private:
    void ShowFill();

    tessaly::TSYBasicObject background_;
    tessaly::TSYBasicObject fill_;
    tessaly::TSYBasicObject frame_;
    Look look_;
    float shownLength_ = 0;
    float targetLength_ = 0;
    Coins shownCoins_ = 0;
    Coins targetCoins_ = 0;
    Coins step_ = 1;
};

}  // namespace vodezeri
