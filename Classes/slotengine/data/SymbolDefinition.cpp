/*
 * Reads reel strips and the pay table from a machine's definition, refusing damaged strips whole.
 * ReadReelSet takes one strip per column and passes each id through ParseSymbolId, so one bad id
 * rejects the entire set. InstallPaytable writes its rows into the shared pay table, with the
 * row's position as the symbol id.
 */
#include "slotengine/data/SymbolDefinition.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "DataManagers/GameData.h"
#include "engine/core/Log.h"
#include "slotengine/data/MachineFiles.h"

namespace quorvel::symbol_definition {

using namespace SlotEngineConstants;

namespace {

std::optional<ReelStrip> ReadStrip(const engine::Array* ids) {
    if (!ids || ids->empty() || std::ssize(*ids) > kMaxStripLength) return std::nullopt;
    ReelStrip strip;
    for (const auto& text : *ids) {
        const auto id = ParseSymbolId(engine::TextOf(text.get()));
        // Leaving out just the bad id would shorten the strip and change the odds of the other
        // symbols.
        if (!id) return std::nullopt;
        strip.push_back(*id);
    }
    return strip;
}

}  // namespace

std::optional<int> ParseSymbolId(std::string_view text) {
    int id = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, id);
    // The test on `end` refuses trailing text such as "9a". Ids run from 0 to 31, so "32" is
    // refused too.
    if (error != std::errc{} || end != last || id < 0 || id >= kMaxSymbols) return std::nullopt;
    return id;
}

std::optional<ReelSet> ReadReelSet(const engine::Dictionary& definition, std::string_view key) {
    const engine::Array& strips = machine_files::ListOf(definition, key);
    ReelSet reels;
    for (int reel = 0; reel < numCols; ++reel) {
        auto strip = ReadStrip(strips.At<engine::Array>(reel));
        if (!strip) {
            engine::Log("Strip %d of \"%s\" is missing or broken", reel + 1, std::string(key).c_str());
            return std::nullopt;
        }
        reels.push_back(std::move(*strip));
    }
    return reels;
}

PayRow ReadPayRow(const engine::Dictionary& row, int shortestRun) {
    PayRow values{};
    for (int run = shortestRun; run <= numCols; ++run) {
        // Runs count from 1 and the array from 0, so "x3" lands in values[2].
        values[run - 1] = std::max(0, row.ValueFor(engine::Format("x%d", run)).IntValue());
    }
    return values;
}

bool InstallPaytable(const engine::Dictionary& definition) {
    const auto rows = machine_files::EntriesOf(definition, "Paytable");
    // Checked before the reset, so a refused table leaves the one in use untouched.
    if (rows.empty() || std::ssize(rows) > kMaxSymbols) {
        engine::Log("The machine's pay table has %zu rows", rows.size());
        return false;
    }
    // A shorter table must not inherit rows from the machine played before.
    SlotMachineUtils::GetInstance().ResetPayTable();
    for (int id = 0; id < std::ssize(rows); ++id) {
        // Reading starts at runs of 2, so an "x1" in the file is ignored and a single symbol gets
        // 0.
        vodezeri::GameData::SetCustomPayTableValue(ReadPayRow(*rows[id], 2).data(), id);
    }
    return true;
}

}  // namespace quorvel::symbol_definition
