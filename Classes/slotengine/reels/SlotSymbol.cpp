/*
 * Fills a symbol's picture from its definition entry and draws it at a given centre and scale.
 */
#include "slotengine/reels/SlotSymbol.h"

#include "slotengine/data/MachineFiles.h"

namespace quorvel {

void SlotSymbol::LoadContent(const std::string& folder, const engine::Dictionary& entry, engine::Point centre) {
    iconId_ = entry.ValueFor("id").IntValue();
    packerId_ = machine_files::BaseName(entry.ValueFor("packerId").Text());
    textureName_ = machine_files::SheetName(folder, entry.ValueFor("textureName").Text());
    winAnim_ = entry.ValueFor("winAnim").Text();
    winOuterAnim_ = entry.ValueFor("winOutroAnim").Text();
    // Kept apart from the sprite's own centre, so GetInitialPositionY still gives the starting
    // height after DrawAt has moved the symbol.
    initialPositionY_ = centre.y;

    LoadFrameWithName(packerId_);
    machine_files::UseTexture(*this, textureName_);
    SetCenter(centre);
}

void SlotSymbol::DrawAt(engine::Point centre, float scale) {
    SetScalingFactor(scale);
    SetCenter(centre);
    Draw();
}

}  // namespace quorvel
