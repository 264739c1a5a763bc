/*
 * Draws paylines over the reels and steps through the lines that a result has won. LoadContent
 * must set the geometry first; DisplayLineAnimationForResult then stores a result, and Update
 * moves activeLine_ on by counting frames. Draw, the symbol box and the line queries all read that
 * one index, and kNoLine means there is nothing to highlight. DrawLines works without a result and
 * shows the first lines of the table.
 */
#include "slotengine/reels/LineAnimation.h"

#include <algorithm>

#include "TSYEngine/Application/EngineUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "engine/core/Random.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/spin/SlotStateEvaluator.h"

namespace quorvel {

using namespace SlotEngineConstants;

namespace {

constexpr float kPaylineWidth = 5;
// The line colours are pale: an outline and a glint set them off against any symbol.
constexpr float kOutlineWidth = 7.5f;
constexpr engine::Color kOutlineColour{0.2f, 0.07f, 0.3f, 1};
constexpr float kGlintWidth = 1;
constexpr engine::Point kGlintOffset{0, 1.25f};
constexpr engine::Color kGlintColour{1, 1, 1, 1};

engine::Color RandomLineColour() {
    engine::Color colour = RandomLightColour();
    // One channel, picked at random, keeps its value and the other two are scaled by
    // componentEmphasis, which gives the line its tint.
    const int emphasised = engine::random::Next48() % 3;
    if (emphasised != 0) colour.red *= componentEmphasis;
    if (emphasised != 1) colour.green *= componentEmphasis;
    if (emphasised != 2) colour.blue *= componentEmphasis;
    return colour;
}

}  // namespace

engine::Color RandomLightColour() {
    const auto channel = [] {
        // Channels lie between 255 - componentVariance and 254 before the division. A variance of
        // 55 would give 200 to 254.
        return (255 - componentVariance + engine::random::Next48() % componentVariance) / 255.0f;
    };
    return {channel(), channel(), channel(), 1};
}

void DrawStroke(engine::Point from, engine::Point to, float width, engine::Color colour) {
    const auto& device = tessaly::EngineUtils::GetInstance();
    const float pixels = width * device.GetContentScale() * device.getResolutionHandler();
    tessaly::GLUtils::DrawLine(device.LayoutToWindow(from), device.LayoutToWindow(to), colour, pixels);
    // The dot at the far end fills the notch where the next segment sets off at another angle.
    tessaly::GLUtils::DrawPoint(device.LayoutToWindow(to), pixels / 2, colour);
}

LineAnimation::LineAnimation() {
    // The whole array gets colours now, since DrawLines may run before there is a result.
    std::generate(lineColours_.begin(), lineColours_.end(), RandomLineColour);
}

void LineAnimation::LoadContent(engine::Point anchor, engine::Size cell, float widestSymbol, const std::string& sheet) {
    box_.LoadFrameWithName("symbols/box");
    box_.SetScaleX(1.02f);
    line_.LoadFrameWithName("symbols/SymbolLine");
    machine_files::UseTexture(box_, sheet);
    machine_files::UseTexture(line_, sheet);

    geometry_ = {anchor, cell};
    widestSymbol_ = widestSymbol;
    // An empty result resets the line, the counter and the cycle flag. The call also turns the
    // display on, so isShowing_ has to be cleared after it.
    DisplayLineAnimationForResult({});
    isShowing_ = false;
}

void LineAnimation::DisplayLineAnimationForResult(const ResultObject& result) {
    result_ = result;
    const int linesWon = GetNumberOfLinesWon();
    // The number of lines won must not exceed the size of lineColours_, as generate_n does not
    // check it.
    std::generate_n(lineColours_.begin(), linesWon, RandomLineColour);
    // Without a win the cycle counts as complete from the start, so nothing has to wait for it.
    isCycleComplete_ = linesWon == 0;
    activeLine_ = linesWon > 0 ? 0 : kNoLine;
    frameCounter_ = 0;
    isShowing_ = true;
}

void LineAnimation::Update() {
    // The kNoLine check also keeps the modulo below from dividing by zero lines.
    if (activeLine_ == kNoLine || ++frameCounter_ < lineAnimDuration) return;
    frameCounter_ = 0;
    // With three lines won the index runs 0, 1, 2, 0, and the return to 0 completes the cycle. A
    // single line completes it after one duration.
    activeLine_ = (activeLine_ + 1) % GetNumberOfLinesWon();
    if (activeLine_ == 0) isCycleComplete_ = true;
}

void LineAnimation::Draw() {
    if (!isShowing_ || activeLine_ == kNoLine) return;
    // The stroke runs on to the right edge only if the winning run is shorter than the full width.
    DrawPath(GetLineToHighlight(), lineColours_[activeLine_], GetNumberOfSymbolsInActiveLine() < numCols);
}

void LineAnimation::DrawLines(int count) {
    for (int line = 0; line < std::min(count, kMaxLines); ++line) {
        // Colours go by table index here, but by place among the won lines in Draw.
        DrawPath(SlotStateEvaluator::_lines[line], lineColours_[line], true);
    }
}

void LineAnimation::DrawPath(const PayLine& cells, engine::Color colour, bool toRightEdge) {
    const auto forEachStep = [&](const auto& draw) {
        for (int reel = 0; reel < numCols; ++reel) draw(reel == 0 ? kLeftEdge : cells[reel - 1], cells[reel]);
        // A step from the last cell back to the first is the sign by which SegmentOf knows the
        // right edge.
        if (toRightEdge) draw(cells[numCols - 1], cells.front());
    };
    // The whole outline comes first, or it would cut across the line at each bend.
    forEachStep([this](int from, int to) {
        const auto [start, end] = SegmentOf(from, to, false);
        DrawStroke(start, end, kOutlineWidth, kOutlineColour);
    });
    forEachStep([&](int from, int to) { DrawLineFromPosition(from, to, colour, false); });
}

void LineAnimation::DrawLineFromPosition(int from, int to, engine::Color colour, bool extend) {
    const auto [start, end] = SegmentOf(from, to, extend);
    DrawStroke(start, end, kPaylineWidth, colour);
    DrawStroke(start + kGlintOffset, end + kGlintOffset, kGlintWidth, kGlintColour);
}

std::pair<engine::Point, engine::Point> LineAnimation::SegmentOf(int from, int to, bool extend) const {
    const auto at = [this](int cell, float dx) { return GetLocationOfSymbolIndex(cell, dx, 0); };
    if (from == kLeftEdge) return {at(to, -0.5f), at(to, 0)};
    // With 5 columns, a step from cell 9 to cell 5 gives columns 4 and 0, so the segment runs from
    // the centre of cell 9 half a cell to the right and not back across the reels.
    if (from % numCols == numCols - 1 && to % numCols == 0) return {at(from, 0), at(from, 0.5f)};
    return {at(from, extend ? 0.5f : 0), at(to, 0)};
}

void LineAnimation::DrawSquareBoxForSymbol(int cell) {
    if (activeLine_ == kNoLine) return;
    const engine::Color colour = lineColours_[activeLine_];
    box_.SetColorWith(colour.red, colour.green, colour.blue);
    box_.SetCenter(geometry_.CentreOfCell(cell));
    box_.Draw();
}

PayLine LineAnimation::GetLineToHighlight() const {
    if (activeLine_ == kNoLine) return {-1, -1, -1, -1, -1};
    return SlotStateEvaluator::_lines[result_.winLineIndexes[activeLine_]];
}

int LineAnimation::GetNumberOfSymbolsInActiveLine() const {
    return activeLine_ == kNoLine ? 0 : result_.winLineSymbolCounts[activeLine_];
}

// The offsets are fractions of a cell: a dx of 0.5 with cells 100 wide moves the point 50 to the
// right.
engine::Point LineAnimation::GetLocationOfSymbolIndex(int cell, float dx, float dy) const {
    return geometry_.CentreOfCell(cell) + engine::Point{geometry_.cell.width * dx, geometry_.cell.height * dy};
}

}  // namespace quorvel
