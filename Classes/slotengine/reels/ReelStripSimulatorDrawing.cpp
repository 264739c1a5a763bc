// Drawing the reels, and showing a win on them.
#include <cmath>
#include <numbers>

#include "slotengine/reels/ReelStripSimulator.h"

namespace quorvel {

using namespace SlotEngineConstants;

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
// With the depth below, a pulsing symbol's scale swings between 0.85 and 0.95 of full size.
constexpr float kPulseScale = 0.9f;
constexpr float kPulseDepth = 0.05f;
// The anticipation box is this much narrower than a reel.
constexpr float kAnticipationInset = 10;

void DrawTwice(tessaly::TSYBasicObject& sprite, engine::Point centre, engine::Point offset) {
    for (const engine::Point place : {centre - offset, centre + offset}) {
        sprite.SetCenter(place);
        sprite.Draw();
    }
}

}  // namespace

void ReelStripSimulator::DisplayWinLinesForResult(const ResultObject& result) {
    lines_->DisplayLineAnimationForResult(result);
    SetWinSymbolData(result);
}

// Forgetting the shown line makes UpdateShownLine see a change even when the new result begins at
// the same place in its list; otherwise the cells to animate would not be worked out again.
void ReelStripSimulator::SetWinSymbolData(const ResultObject& result) {
    payingSymbols_ = result.winLineSymbols;
    shownLine_ = kNoLine;
    isAnimated_ = {};
}

void ReelStripSimulator::UpdateShownLine() {
    if (shownLine_ != kNoLine) {
        // One full pulse takes lineAnimDuration frames, as long as a line is shown, so each line
        // gets one whole pulse.
        pulsePhase_ = std::fmod(pulsePhase_ + kFullTurn / lineAnimDuration, kFullTurn);
        lines_->Update();
    }
    if (lines_->GetActiveLine() == shownLine_) return;
    shownLine_ = lines_->GetActiveLine();
    pulsePhase_ = 0;
    SetStaticSymbolsToAnimate(lines_->GetNumberOfSymbolsInActiveLine());
}

// Without a shown line symbolsInLine is 0, so payingSymbols_ is not read with kNoLine as its
// index. Every reel asks for the same symbol, which is why one flag serves them all, but each has
// its own animation to place.
void ReelStripSimulator::SetStaticSymbolsToAnimate(int symbolsInLine) {
    isAnimated_ = {};
    const PayLine cells = lines_->GetLineToHighlight();
    for (int reel = 0; reel < symbolsInLine; ++reel) {
        isAnimated_[cells[reel]] = true;
        hasWinAnimation_ = symbols_.PlayWinAnimation(payingSymbols_[shownLine_], winAnimations_[reel]);
    }
}

void ReelStripSimulator::SetTargetSymbol(int cell, int symbol) {
    // The animation must exist before PlayWinAnimation can fill it. If the symbol has none it is
    // removed again, and DrawReplacement then draws the still symbol.
    Replacement& replacement = replacements_[cell] = {symbol, TSYBasicObject()};
    if (!symbols_.PlayWinAnimation(symbol, *replacement.animation)) replacement.animation.reset();
}

void ReelStripSimulator::Draw() {
    for (int reel = 0; reel < std::ssize(reels_); ++reel) {
        if (reels_[reel].Motion().IsStopped()) {
            DrawAfterHandlingSymbolAnimation(reel);
        } else {
            reels_[reel].DrawSpinAnimation();
        }
    }
    // Drawn after all the reels so that the frame lies over them.
    if (isSpinning_) HandleAnticipationAnimation();
}

// A replacement goes before everything else in its cell. Other cells stand still until the symbols
// have settled and the cell belongs to the shown line.
void ReelStripSimulator::DrawAfterHandlingSymbolAnimation(int reel) {
    const bool showsWin = showsAnimations_ && AreSymbolsSettled();
    for (int row = 0; row < numRows; ++row) {
        const int cell = CellAt(row, reel);
        if (const auto replaced = replacements_.find(cell); replaced != replacements_.end()) {
            DrawReplacement(cell, replaced->second);
        } else if (!showsWin || !isAnimated_[cell]) {
            reels_[reel].DrawCell(row, 1);
        } else if (hasWinAnimation_ && reels_[reel].SymbolInRow(row) == payingSymbols_[shownLine_]) {
            winAnimations_[reel].SetCenter(GetPositionOfSymbol(cell));
            winAnimations_[reel].Draw();
        } else {
            reels_[reel].DrawCell(row, kPulseScale + kPulseDepth * std::sin(pulsePhase_));
        }
    }
}

void ReelStripSimulator::DrawReplacement(int cell, Replacement& replacement) {
    if (replacement.animation) {
        replacement.animation->SetCenter(GetPositionOfSymbol(cell));
        replacement.animation->Draw();
    } else if (SlotSymbol* symbol = symbols_.Find(replacement.symbol)) {
        symbol->DrawAt(GetPositionOfSymbol(cell));
    }
}

void ReelStripSimulator::DrawLines() {
    if (AreSymbolsSettled()) lines_->Draw();
}

// Frames at most one reel: the first anticipated one that still turns while all from
// minSymbolsForFreespin - 2 up to its left neighbour stand. The search looks at reel - 1 from the
// start, so minSymbolsForFreespin must be at least 2.
void ReelStripSimulator::HandleAnticipationAnimation() {
    const auto isStopped = [this](int reel) { return reels_[reel].Motion().IsStopped(); };
    for (int reel = minSymbolsForFreespin - 1; reel < std::ssize(reels_) && isStopped(reel - 1); ++reel) {
        if (isStopped(reel) || !IsReelAnticipated(reel)) continue;
        const ReelGeometry geometry = GetGeometry();
        const float width = geometry.cell.width - kAnticipationInset;
        const engine::Point bottom = geometry.CentreOf(numRows - 1, reel);
        // The box reaches half its width beyond the centres of the top and bottom cells. With
        // cells of 100 by 80, three rows and the anchor at y 300, the width is 90 and the bottom
        // centre is at 140, so the box runs from 95 to 345.
        DrawAnticipation({bottom.x - width / 2, bottom.y - width / 2, width, geometry.anchor.y - bottom.y + width});
        return;
    }
}

void ReelStripSimulator::DrawAnticipation(engine::Rect box) {
    if (!anticipationSide_ || !anticipationEnd_) return DrawAnticipationBox(box);
    const engine::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    // The side animation is centred on the left and right edges of the box, the other one on its
    // bottom and top edges.
    DrawTwice(*anticipationSide_, centre, {box.width / 2, 0});
    DrawTwice(*anticipationEnd_, centre, {0, box.height / 2});
}

void ReelStripSimulator::DrawAnticipationBox(engine::Rect box) {
    const float right = box.x + box.width;
    const float top = box.y + box.height;
    const std::array<engine::Point, 4> corners{{{box.x, box.y}, {right, box.y}, {right, top}, {box.x, top}}};
    // Picked anew on each call, so the box changes colour from frame to frame while the reel
    // turns.
    const engine::Color colour = RandomLightColour();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo leads the fourth stroke back to the first corner and closes the box.
        DrawStroke(corners[i], corners[(i + 1) % corners.size()], lineWidth, colour);
    }
}

}  // namespace quorvel
