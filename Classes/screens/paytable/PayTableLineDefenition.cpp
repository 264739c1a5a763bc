#include "screens/paytable/PayTableLineDefenition.h"

#include "engine/core/String.h"

namespace vodezeri {
namespace {

// The grids' centres in the camera's space: the third page starts at x 1136.
constexpr std::array<float, 5> kColumnCentres{1191, 1281, 1371, 1461, 1551};
constexpr std::array<float, 4> kRowCentres{210, 160, 110, 60};
// Centres of the cells from the lower left corner of a grid's box, by the cell's column and by its row.
constexpr std::array<float, PayTableLineDefenition::kReels> kCellXs{11, 23.5, 36, 48.5, 61};
constexpr std::array<float, PayTableLineDefenition::kRows> kCellYs{36.5, 24.5, 12.5};
// The line's number ends this far left of and below its first cell's centre.
constexpr engine::Point kIndexShift{-10, -8};
constexpr float kCameraLayer = 1;

constexpr int kCellCount = PayTableLineDefenition::kReels * PayTableLineDefenition::kRows;

// A cell number of the grid, or -1.
int CellAt(const engine::Array& cells, std::size_t reel) {
    const auto* text = cells.At<engine::String>(reel);
    const float number = text ? text->FloatValue() : -1;
    return number >= 0 && number < kCellCount ? static_cast<int>(number) : -1;
}

}  // namespace

bool PayTableLineDefenition::LoadContent(const engine::Array& cells, int lineIndex, engine::Color colour) {
    loaded_ = false;
    const auto grids = static_cast<int>(kColumnCentres.size() * kRowCentres.size());
    if (lineIndex < 0 || lineIndex >= grids || cells.size() != kReels) return false;
    std::array<int, kReels> numbers{};
    for (std::size_t reel = 0; reel < kReels; ++reel) {
        numbers[reel] = CellAt(cells, reel);
        if (numbers[reel] < 0) return false;
    }

    box_ = tessaly::TSYBasicObject("paytable/paytableBox");
    box_.SetCenter(kColumnCentres[lineIndex % kReels], kRowCentres[lineIndex / kReels]);
    box_.SetObjectLayer(kCameraLayer);
    for (std::size_t reel = 0; reel < kReels; ++reel) {
        tessaly::TSYBasicObject& cell = cells_[reel];
        cell = tessaly::TSYBasicObject("paytable/whiteBox");
        cell.SetCenter(box_.GetX() + kCellXs[numbers[reel] % kReels], box_.GetY() + kCellYs[numbers[reel] / kReels]);
        cell.SetColor(colour.red, colour.green, colour.blue, colour.alpha);
        cell.SetObjectLayer(kCameraLayer);
    }
    index_ = {cells_[0].GetCenterX() + kIndexShift.x, cells_[0].GetCenterY() + kIndexShift.y};
    loaded_ = true;
    return true;
}

void PayTableLineDefenition::Draw() {
    if (!loaded_) return;
    box_.Draw();
    for (tessaly::TSYBasicObject& cell : cells_) cell.Draw();
}

}  // namespace vodezeri
