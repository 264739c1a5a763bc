#pragma once

#include <array>
#include <string>
#include <utility>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "slotengine/reels/ReelGeometry.h"
#include "slotengine/spin/ResultObject.h"

namespace quorvel {

// A light colour: each channel lies within `componentVariance` of full.
engine::Color RandomLightColour();
// A stroke between two points of the layout space, with a dot that covers the joint at its end.
void DrawStroke(engine::Point from, engine::Point to, float width, engine::Color colour);

// Draws paylines across the reels: the won ones one after another, or all that are played at once.
class LineAnimation : public engine::Object {
public:
    // As a cell to start from: the left edge of the reels.
    static constexpr int kLeftEdge = -1;

    LineAnimation();

    virtual void LoadContent(engine::Point anchor, engine::Size cell, float widestSymbol, const std::string& sheet);
    void DisplayLineAnimationForResult(const ResultObject& result);
    void StopDisplayingLineAnimations() { isShowing_ = false; }

    // Moves on to the next won line every `lineAnimDuration` calls.
    virtual void Update();
    virtual void Draw();
    // The first `count` lines of the table.
    virtual void DrawLines(int count);
    // From the last reel to the first means on to the right edge. `extend` starts half a cell further right.
    virtual void DrawLineFromPosition(int from, int to, engine::Color colour, bool extend);
    void DrawSquareBoxForSymbol(int cell);

    // Whether every won line has been shown once.
    bool IsCycleComplete() const { return isCycleComplete_; }
    // The shown line's place among the won lines, or kNoLine.
    int GetActiveLine() const { return activeLine_; }
    int GetNumberOfLinesWon() const { return static_cast<int>(result_.winLineIndexes.size()); }
    // Without a shown line: -1 for every cell, and 0.
    PayLine GetLineToHighlight() const;
    int GetNumberOfSymbolsInActiveLine() const;
    // The cell's centre, moved by so many cells.
    engine::Point GetLocationOfSymbolIndex(int cell, float dx, float dy) const;
    float GetWidestSymbolWidth() const { return widestSymbol_; }

private:
    void DrawPath(const PayLine& cells, engine::Color colour, bool toRightEdge);
    std::pair<engine::Point, engine::Point> SegmentOf(int from, int to, bool extend) const;

    std::array<engine::Color, SlotEngineConstants::kMaxLines> lineColours_;
    ResultObject result_;
    ReelGeometry geometry_;
    tessaly::TSYBasicObject box_;
    tessaly::TSYBasicObject line_;
    float widestSymbol_ = 0;
    int activeLine_ = SlotEngineConstants::kNoLine;
    int frameCounter_ = 0;
    bool isCycleComplete_ = true;
    bool isShowing_ = false;
};

}  // namespace quorvel
