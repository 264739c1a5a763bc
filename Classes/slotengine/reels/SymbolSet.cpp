/*
 * Builds one sprite for each entry of "Symbols" and answers which of them a reel position should
 * show. Load must succeed first: it leases the sheets before any symbol takes its texture, and the
 * lookups then read the map that it filled. The sheets of win animations are leased separately,
 * when one is first played.
 */
#include "slotengine/reels/SymbolSet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/data/SymbolDefinition.h"

namespace quorvel {

namespace {

constexpr int kPartLetters = 26;

}  // namespace

bool SymbolSet::Load(const std::string& folder, const engine::Dictionary& definition) {
    auto sheets = machine_files::LeaseUsedTextures(folder, definition);
    if (!sheets) return false;
    folder_ = folder;
    sheets_ = std::move(*sheets);

    for (const engine::Dictionary* entry : machine_files::EntriesOf(definition, "Symbols")) {
        const std::string& key = entry->ValueFor("id").Text();
        const std::size_t separator = key.find('_');
        const auto id = symbol_definition::ParseSymbolId(key.substr(0, separator));
        if (!id) {
            engine::Log("The symbol id \"%s\" is out of range", key.c_str());
            return false;
        }
        // The plain symbol is the first row, so "a" makes two.
        if (separator != std::string::npos) partCounts_[*id] = std::max(partCounts_[*id], key.back() - 'a' + 2);

        auto& symbol = symbols_[key] = engine::MakeRef<SlotSymbol>();
        symbol->LoadContent(folder, *entry, {});
        widestWidth_ = std::max(widestWidth_, symbol->GetWidth());
    }
    return !symbols_.empty();
}

// The keys are short enough to stay off the heap.
std::string SymbolSet::KeyFor(int id, int part) const {
    std::string plain = std::to_string(id);
    // Part 2 of symbol 7 becomes "7_b" if that picture exists, else "7". Part 0 gives the plain
    // key without a lookup.
    if (part < 1 || part > kPartLetters) return plain;
    std::string key = plain + '_' + static_cast<char>('a' + part - 1);
    return symbols_.contains(key) ? key : plain;
}

SlotSymbol* SymbolSet::Find(int id, int part) const {
    const auto found = symbols_.find(KeyFor(id, part));
    return found == symbols_.end() ? nullptr : found->second.get();
}

int SymbolSet::PartAt(const ReelStrip& strip, int position) const {
    const int symbol = SymbolAt(strip, position);
    // The bound ends the count on a strip that holds a single symbol throughout: three equal rows
    // give at most 2.
    int above = 0;
    while (above + 1 < std::ssize(strip) && SymbolAt(strip, position - above - 1) == symbol) ++above;

    for (int part = 1; part <= above; ++part) {
        if (!Find(symbol, part)) return (above - 1) % part;
    }
    return above;
}

bool SymbolSet::PlayWinAnimation(int id, tessaly::TSYBasicObject& object) {
    const SlotSymbol* symbol = Find(id);
    if (!symbol || !symbol->HasWinAnim()) return false;

    // The map keeps the lease, so the texture given to the object below stays leased and a second
    // win with the same animation loads nothing.
    const auto [sheet, isNew] = animationSheets_.try_emplace(symbol->getWinAnim());
    if (isNew) sheet->second = machine_files::LeaseSheet(folder_ + symbol->getWinAnim());
    if (!object.PlayAnimationWithName(symbol->getWinAnim(), kWinAnimationSpeed)) return false;
    object.SetTexture(sheet->second.GetTexture());
    return true;
}

}  // namespace quorvel
