#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "slotengine/spin/Grid.h"
#include "slotengine/spin/SlotMachineUtils.h"

// The numbers in a machine's SymbolDefinition.json, which decide its odds.
namespace quorvel::symbol_definition {

inline constexpr char kReels[] = "Reels";
inline constexpr char kFreeSpinReels[] = "FreeSpinReels";

// The id that the whole text spells, if the engine's tables have room for it.
std::optional<int> ParseSymbolId(std::string_view text);

// The strips under the key. None, and a log line, unless every reel has 1 to 512 valid ids.
std::optional<ReelSet> ReadReelSet(const engine::Dictionary& definition, std::string_view key);

// The values "x1" to "x5" of a pay row, from the run of `shortestRun` symbols on. Missing and negative ones are 0.
PayRow ReadPayRow(const engine::Dictionary& row, int shortestRun);

// Makes "Paytable", whose row i is symbol i's, the pay table in use. False, and a log line, when it is empty or has
// too many rows.
bool InstallPaytable(const engine::Dictionary& definition);

}  // namespace quorvel::symbol_definition
