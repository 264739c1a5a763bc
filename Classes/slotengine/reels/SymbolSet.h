#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "TSYEngine/Textures/Leases.h"
#include "slotengine/reels/SlotSymbol.h"
#include "slotengine/spin/Grid.h"

namespace quorvel {

// A machine's symbol pictures by key: "7" for a symbol, "7_a", "7_b", ... for the further rows of a tall one.
class SymbolSet {
public:
    static constexpr float kWinAnimationSpeed = 0.4f;

    // From a symbol definition. False when a sheet cannot be read or an id is out of range.
    bool Load(const std::string& folder, const engine::Dictionary& definition);

    // The part's key if there is such a picture, else the plain symbol's. Part 1 is "a".
    std::string KeyFor(int id, int part) const;
    // None when the machine has no picture for it.
    SlotSymbol* Find(int id, int part = 0) const;
    bool HasPlainSymbol(int id) const { return Find(id) != nullptr; }
    bool IsRepeated(int id) const { return KeyFor(id, 1) != KeyFor(id, 0); }
    // The rows that a tall symbol spans; 0 for any other.
    int PartCount(int id) const { return partCounts_.at(id); }
    // Which part the strip shows at a position: one further for each equal symbol directly above.
    int PartAt(const ReelStrip& strip, int position) const;
    float WidestWidth() const { return widestWidth_; }

    // Lets the object play the symbol's win animation, whose sheet is loaded on first use. False when it has none.
    bool PlayWinAnimation(int id, tessaly::TSYBasicObject& object);

private:
    std::string folder_;
    std::vector<tessaly::SheetLease> sheets_;
    std::map<std::string, tessaly::SheetLease> animationSheets_;
    std::map<std::string, engine::Ref<SlotSymbol>> symbols_;
    std::array<int, SlotEngineConstants::kMaxSymbols> partCounts_{};
    float widestWidth_ = 0;
};

}  // namespace quorvel
