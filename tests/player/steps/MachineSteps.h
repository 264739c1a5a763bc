#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "slotengine/machine/PWFGenericSlotMachine.h"
#include "tests/player/Player.h"

namespace support {

// A grid as text, with a space between the rows: "34343 11W65 7878F". A digit is that symbol; W, F and B are the wild,
// the free-spin and the bonus symbol.
quorvel::Grid GridOf(std::string_view cells);

// Grids for a rigged machine, and what they pay for each coin bet on all twenty lines.
inline constexpr char kLosingGrid[] = "34343 56565 78787";
inline constexpr char kWinningGrid[] = "34343 11165 78787";
inline constexpr int kWinningPay = 5;
inline constexpr char kBigWinGrid[] = "34343 22265 78787";
inline constexpr int kBigWinPay = 200;
inline constexpr char kFreeSpinsGrid[] = "F4343 56F65 7878F";
inline constexpr int kFreeSpinsWon = 2;
inline constexpr char kBonusGrid[] = "B4343 56B65 7878B";

// Strips on which each of the grids can show, one window after another.
GameContent::Strips StripsShowing(const std::vector<std::string>& grids);

// Before the launch: gives the machine strips that can show these grids, and a pay table on which only three 1s
// (kWinningPay) or three 2s (kBigWinPay) pay. Any three free-spin symbols win kFreeSpinsWon.
void RigMachine(Player& player, const std::string& machineId, const std::vector<std::string>& grids);

// The machine of the game-play screen, also under an overlay. Throws when there is none.
quorvel::PWFGenericSlotMachine& Machine();
// By the type of its skin element, such as "Bet Button".
engine::Point CentreOfMachineButton(std::string_view type);
void TapMachineButton(Player& player, std::string_view type);

// Winds the spin generator forward to where its next spin on the machine's strips is this one.
void LandNextSpinOn(std::string_view grid, const quorvel::GenericSlotMachine& machine = Machine());
// Taps the spin button.
void StartSpin(Player& player, std::string_view grid);
// Until the next or the present spin has been completed. The reels must then show the grid.
void FinishSpin(Player& player, std::string_view grid);
void Spin(Player& player, std::string_view grid);
void RunUntilMachineIdle(Player& player);

}  // namespace support
