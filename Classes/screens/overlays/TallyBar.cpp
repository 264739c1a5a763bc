/*
 * Moves a column and its coin count towards a target, one step for each call of Grow.
 */
#include "screens/overlays/TallyBar.h"

#include <algorithm>
#include <string>

namespace vodezeri {

namespace {

std::string FrameOf(std::string_view team, std::string_view part) {
    return "FTL/" + std::string(team) + std::string(part);
}

}  // namespace

TallyBar::TallyBar(const Look& look)
    : background_(FrameOf(look.team, "Bg")),
      fill_(FrameOf(look.team, "Fill")),
      frame_(FrameOf(look.team, "Frame")),
      look_(look) {
    ShowFill();
}

void TallyBar::SetTarget(Coins coins, int percentage) {
    targetCoins_ = coins;
    // 1200 coins give a step of 20 and take 60 frames; 30 coins would give less than 1, so the
    // minimum applies and they take 30.
    step_ = std::max<Coins>(1, static_cast<Coins>(static_cast<double>(coins) / kRollFrames));
    // Beyond its full length the rectangle would cut into the next frame of the sheet.
    targetLength_ = static_cast<float>(std::clamp(percentage, 0, 100)) / 100 * look_.fullLength;
}

void TallyBar::Grow() {
    // May pass a fractional target by less than one unit: 33 percent of 104 is 34.32, and growth
    // stops at 35.
    if (shownLength_ < targetLength_) ++shownLength_;
    ShowFill();
    if (shownCoins_ < targetCoins_) shownCoins_ = std::min(shownCoins_ + step_, targetCoins_);
}

void TallyBar::ShowFill() {
    fill_.SetRect(look_.fillCorner.x, look_.fillCorner.y, look_.width, shownLength_);
}

void TallyBar::Draw() {
    background_.Draw();
    fill_.Draw();
    frame_.Draw();
}

}  // namespace vodezeri
