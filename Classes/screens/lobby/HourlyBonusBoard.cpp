/*
 * Shows the bonus as waiting or ready and collects it on a touch. Update asks HourlyBonus for the
 * state, changes frames only when that state has changed or a touch has left its own frames
 * behind, and lets the button pulse while ready. It places the box and button from the board's
 * centre each time, so they follow SetY.
 */
#include "screens/lobby/HourlyBonusBoard.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/bridges/MiscAdapter.h"
#include "screens/ScreenActions.h"

namespace vodezeri {

HourlyBonusBoard::HourlyBonusBoard() {
    ShowState();
    PlaceOnBoard();
}

void HourlyBonusBoard::ShowState() {
    box_.LoadFrameWithName(ready_ ? "leaderboard/boxstage2" : "leaderboard/boxstage1");
    button_.LoadFrameWithName("leaderboard/hourlyBonusCollect");
    touched_ = false;
}

void HourlyBonusBoard::PlaceOnBoard() {
    button_.SetCenter(board_.GetCenter() + engine::Point{0, -38});
    box_.SetCenter(board_.GetCenter() + engine::Point{0, 21});
}

void HourlyBonusBoard::Update() {
    // Stores the new state and yields the old one, so a change is noticed in the one update where
    // it happens.
    const bool wasReady = std::exchange(ready_, HourlyBonus::IsDue());
    if (touched_ || ready_ != wasReady) ShowState();
    if (ready_) Pulse();
    PlaceOnBoard();
}

void HourlyBonusBoard::Pulse() {
    // A step of 0.01 between about 0.9 and 1.1 takes some 20 updates each way.
    const float scale = button_.GetScale() + 0.01f * pulseDirection_;
    button_.SetScalingFactor(scale);
    if (scale > 1.1f) pulseDirection_ = -1;
    if (scale < 0.9f) pulseDirection_ = 1;
}

void HourlyBonusBoard::Draw() {
    board_.Draw();
    box_.Draw();
    // Asked before ready_, which means nothing until the time of the last collection is known.
    if (!HourlyBonus::IsTimeKnown()) {
        textFont_.DrawString(board_.GetCenterX(), board_.GetCenterY() - 30, "LOADING...");
    } else if (ready_) {
        button_.Draw();
    } else {
        DrawRemainingTime();
    }
}

void HourlyBonusBoard::DrawRemainingTime() {
    // With 754 seconds left the board reads "12 : 34".
    const auto seconds = static_cast<int>(HourlyBonus::SecondsLeft() % 3600);
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d : %02d", seconds / 60, seconds % 60);
    const auto [x, y] = board_.GetCenter();
    textFont_.DrawString(x - 25, y - 30, "IN");
    numberFont_.DrawString(x + 5, y - 31, text.data());
}

void HourlyBonusBoard::HandleTouchAt(int x, int y) {
    if (!button_.ContainsPoint(static_cast<float>(x), static_cast<float>(y))) return;
    if (!tessaly::MiscAdapter::GetInstance().IsConnectedToNetwork()) return;
    PlayClick();
    // Set even when there is nothing to collect, so that the next Update takes the glow off again.
    touched_ = true;
    button_.LoadFrameWithName("leaderboard/hourlyBonusCollectGlow");
    button_.SetScaleFromCenter(1);
    if (!ready_ || !HourlyBonus::IsTimeKnown()) return;

    box_.LoadFrameWithName("leaderboard/boxstage3");
    // Dropped before the next Update, so that a second touch until then cannot collect again.
    ready_ = false;
    bonus_.Collect(board_.GetCenter());
}

}  // namespace vodezeri
