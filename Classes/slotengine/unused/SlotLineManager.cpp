/*
 * Loads paylines from a machine's JSON file and draws each as a chain of strokes between cell
 * centres. LoadContent fixes those centres from the geometry it is given, so a changed layout
 * needs a new load. The grid size must be set before loading, because cells are checked against
 * CellCount().
 */
#include "slotengine/unused/SlotLineManager.h"

#include <algorithm>
#include <utility>

#include "slotengine/data/MachineFiles.h"
#include "slotengine/reels/LineAnimation.h"

namespace quorvel {

namespace {

constexpr float kLineWidth = 4;

float NumberAt(const engine::Array& numbers, std::size_t index) {
    const auto* text = numbers.At<engine::String>(index);
    // An entry for which no string is found reads as 0.
    return text ? text->FloatValue() : 0;
}

LineColor ReadColour(const engine::Array* channels) {
    if (!channels) return {};
    // The first three numbers are scaled, so 128 becomes 0.5; the fourth is used as it stands.
    const auto channel = [&](std::size_t index) { return NumberAt(*channels, index) / 256; };
    return {channel(0), channel(1), channel(2), NumberAt(*channels, 3)};
}

}  // namespace

bool SlotLineManager::LoadContent(const std::string& machineId, const ReelGeometry& geometry) {
    lines_.clear();
    const auto file = machine_files::ReadJson(machine_files::FolderOf(machineId) + machine_files::kPaytableDefinition);
    if (!file) return false;

    const engine::Array& paths = machine_files::ListOf(*file, "Lines");
    const engine::Array& colours = machine_files::ListOf(*file, "LineColors");
    // Filled aside and moved in at the end, so a failure halfway leaves no partial set of lines.
    std::vector<Line> lines(paths.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto* cells = paths.At<engine::Array>(index);
        if (!cells) return false;
        lines[index].colour = ReadColour(colours.At<engine::Array>(index));
        for (std::size_t reel = 0; reel < cells->size(); ++reel) {
            const float number = NumberAt(*cells, reel);
            // Written as a negation so that NaN fails too. It must precede the cast, which is
            // undefined for a float outside the range of int.
            if (!(number >= 0 && number < CellCount())) return false;
            const int cell = static_cast<int>(number);
            lines[index].symbols.push_back({cell, geometry.CentreOfCell(cell)});
        }
    }
    lines_ = std::move(lines);
    return true;
}

void SlotLineManager::DrawLine(int index) const {
    if (index < 0 || index >= GetLineCount()) return;
    const Line& line = lines_[index];
    // Starts at the second point: five cells make four strokes, and a line with fewer than two
    // cells draws nothing.
    for (std::size_t i = 1; i < line.symbols.size(); ++i) {
        DrawStroke(line.symbols[i - 1].basePoint, line.symbols[i].basePoint, kLineWidth, line.colour);
    }
}

void SlotLineManager::DrawLines(int count) const {
    for (int index = 0; index < std::min(count, GetLineCount()); ++index) DrawLine(index);
}

}  // namespace quorvel
