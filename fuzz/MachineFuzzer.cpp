// A machine's symbol definition, which decides its odds, and a few spins on whatever strips it gives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/data/SymbolDefinition.h"
#include "slotengine/spin/PWFSlotStateEvaluator.h"
#include "slotengine/spin/SpinGenerator.h"

namespace {

using namespace quorvel;

constexpr int kSpins = 8;
constexpr int kLines = 20;

// Each set of strips gets 8 spins and 16 evaluations, since every grid is judged once as it fell
// and once with its wilds expanded.
void Spin(const ReelSet& strips) {
    PWFSlotStateEvaluator evaluator;
    for (int spin = 0; spin < kSpins; ++spin) {
        Grid grid;
        SpinGenerator::GenerateSpin(strips, _spinModes::Normal, grid);
        const auto result = evaluator.EvaluateState(grid, kLines, 1);
        if (result->totalWin < 0) fuzz::Finding("a spin paid less than nothing");
        // Evaluated only to see that it survives; the check for a negative win covers the plain
        // grid.
        evaluator.EvaluateState(ExpandWilds(grid), kLines, 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // The grid, symbols and lines do not depend on the input, so they are set up once, before the
    // first evaluation.
    static const bool tables = [] {
        PWFSlotStateEvaluator::SetGridAndSymbols();
        PWFSlotStateEvaluator::SetLines();
        return true;
    }();
    (void)tables;

    const std::string path = fuzz::WriteInput(machine_files::kSymbolDefinition, fuzz::AsText(data, size));
    const auto definition = machine_files::ReadJson(path);
    if (!definition) return 0;
    // Comes before the spins, so that they are judged with this input's paytable and not with one
    // that an earlier input left.
    symbol_definition::InstallPaytable(*definition);
    for (const char* key : {symbol_definition::kReels, symbol_definition::kFreeSpinReels}) {
        // Either set may be missing without ending the run: a definition that has only one still
        // gets its spins.
        if (const auto strips = symbol_definition::ReadReelSet(*definition, key)) Spin(*strips);
    }
    return 0;
}
