/*
 * Makes a slot machine's spins predictable and plays them. RigMachine, before the launch, writes
 * strips and a pay table on which chosen grids can show. Later LandNextSpinOn winds the shared
 * spin generator forward until its next numbers stop the reels on one of those grids, StartSpin
 * taps the button and FinishSpin checks what the reels were given. A grid that the strips cannot
 * show throws, since no amount of winding would reach it.
 */
#include "tests/player/steps/MachineSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "screens/GamePlayScreen.h"
#include "slotengine/spin/SlotMachineUtils.h"

namespace support {

using quorvel::Grid;
using quorvel::MachineState;

namespace {

constexpr int kReels = 5;
constexpr int kCells = 15;

// Compares three rows of five; whatever a Grid holds beyond these 15 cells is left out.
std::vector<int> CellsOf(const Grid& grid) {
    return {grid.begin(), grid.begin() + kCells};
}

// For each position of the reel's strip, whether its window is the grid's column.
std::vector<bool> StopsShowing(const Grid& grid, int reel, const quorvel::ReelStrip& strip) {
    std::vector<bool> stops;
    for (int start = 0; start < std::ssize(strip); ++start) {
        // Overwrites one column of a copy with the strip's window at this position. If the copy is
        // still equal to the grid, the reel shows the right column when it stops here.
        Grid shown = grid;
        quorvel::FillColumn(shown, reel, strip, start);
        stops.push_back(shown == grid);
    }
    // Without a matching stop on this reel, the search in LandNextSpinOn would never end.
    if (std::count(stops.begin(), stops.end(), true) == 0)
        throw std::logic_error("the machine was not rigged for this grid");
    return stops;
}

}  // namespace

GameContent::Strips StripsShowing(const std::vector<std::string>& grids) {
    GameContent::Strips strips(kReels);
    for (int reel = 0; reel < kReels; ++reel) {
        // The set drops repeated columns. For kLosingGrid and kWinningGrid, reel 0 has the windows
        // 3 5 7 and 3 1 7, which in sorted order make the strip 3 1 7 3 5 7, while reel 3 has 4 6
        // 8 in both and gets it once.
        std::set<std::vector<int>> windows;
        for (const std::string& text : grids) {
            const Grid grid = GridOf(text);
            windows.insert({grid[reel], grid[kReels + reel], grid[2 * kReels + reel]});
        }
        for (const auto& window : windows) strips[reel].insert(strips[reel].end(), window.begin(), window.end());
    }
    return strips;
}

Grid GridOf(std::string_view cells) {
    constexpr std::string_view kSymbols = "012345678WFB";
    Grid grid{};
    int cell = 0;
    for (const char symbol : cells) {
        // A symbol's number is its position in kSymbols: W is 9, F is 10 and B is 11. Spaces take
        // up no cell, cells not given stay 0, and at() throws when there are too many.
        if (symbol != ' ') grid.at(cell++) = static_cast<int>(kSymbols.find(symbol));
    }
    return grid;
}

void RigMachine(Player& player, const std::string& machineId, const std::vector<std::string>& grids) {
    player.Content().SetReels(machineId, StripsShowing(grids));
    player.Content().EditMachineJson(machineId, "SymbolDefinition.json", [](Json::Value& definition) {
        // The rows are emptied first, so that the two entries set below are all that is left to
        // pay.
        for (Json::Value& row : definition["Paytable"]) row = Json::objectValue;
        definition["Paytable"][1]["x3"] = std::to_string(kWinningPay);
        definition["Paytable"][2]["x3"] = std::to_string(kBigWinPay);
    });
    player.Content().EditContent("tables/freespinCount.json", [](Json::Value& table) {
        for (Json::Value& row : table) row["freespinCount"] = kFreeSpinsWon;
    });
}

quorvel::PWFGenericSlotMachine& Machine() {
    for (const auto& screen : tessaly::TSYScreenManager::GetInstance().GetScreens()) {
        if (auto* play = dynamic_cast<vodezeri::GamePlayScreen*>(screen.get())) return play->GetMachine();
    }
    throw std::logic_error("no machine is open");
}

engine::Point CentreOfMachineButton(std::string_view type) {
    const quorvel::SlotsButton* button = Machine().FindButton(type);
    if (!button) throw std::logic_error("the machine has no " + std::string(type));
    return {button->GetImageTouchStartX() + button->GetDrawRectWidth() / 2,
            button->GetImageTouchStartY() + button->GetDrawRectHeight() / 2};
}

void TapMachineButton(Player& player, std::string_view type) {
    player.Tap(CentreOfMachineButton(type));
}

void LandNextSpinOn(std::string_view grid, const quorvel::GenericSlotMachine& machine) {
    std::vector<std::vector<bool>> stops;
    for (const auto& strip : machine.GetDataManager().getReelValues()) {
        // The size is read before the new entry is added, so it is the index of this reel.
        stops.push_back(StopsShowing(GridOf(grid), static_cast<int>(stops.size()), strip));
    }
    const auto spinLands = [&stops](CRandomMersenne& generator) {
        bool lands = true;
        // Uses &= so that a number is drawn for each reel even after one has missed. Stopping
        // early would use fewer numbers and put the following trials out of step. This relies on a
        // spin drawing one number for each reel, in this order and range.
        for (const auto& reel : stops) lands &= reel[generator.IRandomX(0, static_cast<int>(reel.size()) - 1)];
        return lands;
    };
    // A scout runs one spin ahead.
    CRandomMersenne& generator = quorvel::SlotMachineUtils::GetInstance().GetGenerator();
    // The real generator discards a spin only after the scout has seen that it misses. If the
    // scout's third spin lands, the real one has discarded two, and its next spin is that third.
    for (CRandomMersenne scout = generator; !spinLands(scout);) spinLands(generator);
}

void StartSpin(Player& player, std::string_view grid) {
    // Comes before the tap, and nothing may draw from the spin generator in between, or another
    // grid lands.
    LandNextSpinOn(grid);
    TapMachineButton(player, "Spin Button");
}

void FinishSpin(Player& player, std::string_view grid) {
    // Waits for the start first: reels that have not yet begun to turn would satisfy the second
    // wait at once.
    player.RunUntil("a spin", [] { return Machine().GetState() == MachineState::Spinning; });
    player.RunUntil("the end of the spin", [] { return !Machine().GetReelStripSimulator().IsSpinning(); });
    EXPECT_EQ(CellsOf(Machine().GetReelStripSimulator().GetTargetGrid()), CellsOf(GridOf(grid)));
    // The machine hears of it in the next frame, in which auto spin may already start again.
    player.Step();
}

void Spin(Player& player, std::string_view grid) {
    StartSpin(player, grid);
    FinishSpin(player, grid);
}

void RunUntilMachineIdle(Player& player) {
    player.RunUntil("an idle machine", [] { return Machine().GetState() == MachineState::Idle; });
}

}  // namespace support
