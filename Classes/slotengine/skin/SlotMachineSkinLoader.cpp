/*
 * Runs the life of a machine's screen, from reading its skin to unloading it, and keeps its labels
 * in step with the bet and win data. The constructor only reads the skin definition; LoadContent
 * then takes the sheets, the elements and the reels in that order and stops at the first failure.
 * Update drives the reels.
 */
#include "slotengine/skin/SlotMachineSkinLoader.h"

#include "engine/core/Log.h"
#include "slotengine/data/MachineFiles.h"

namespace quorvel {

SlotMachineSkinLoader::SlotMachineSkinLoader(const std::string& machineId)
    : dataManager_(engine::MakeRef<SlotMachineDataManager>()),
      slotMachienName_(machineId),
      skinFolder_(machine_files::FolderOf(machineId)) {
    const std::string skinFile = skinFolder_ + machine_files::kSkinDefinition;
    engine::Log("%s", skinFile.c_str());
    // Made here and not in the initialiser list, because reels_ is declared ahead of skinFolder_
    // and would be built before the folder had its value.
    reels_ = engine::MakeRef<ReelStripSimulator>(skinFolder_);
    parsedData_ = machine_files::ReadJson(skinFile);
}

void SlotMachineSkinLoader::LoadContent() {
    if (!LoadTextures()) return;
    canvasSize_ = {parsedData_->ValueFor("CanvasX").FloatValue() / 2,
                   parsedData_->ValueFor("CanvasY").FloatValue() / 2};
    if (!LoadMachineElements()) return;
    // The labels exist only once the elements are built, and the data manager needs the loaded
    // reels, so both steps come after LoadMachineElements.
    UpdateBetValues();
    dataManager_->SetReelValues(reels_->GetReels());
    isLoaded_ = true;
}

bool SlotMachineSkinLoader::LoadTextures() {
    if (!parsedData_) return false;
    isHD_ = parsedData_->ValueFor("isHD").BoolValue();
    auto sheets = machine_files::LeaseUsedTextures(skinFolder_, *parsedData_);
    if (sheets) skinSheets_ = std::move(*sheets);
    // Moving the leases out does not empty the optional itself, so this still tells whether the
    // sheets were read.
    return sheets.has_value();
}

void SlotMachineSkinLoader::UnloadContent() {
    isLoaded_ = false;
    removeAllDisplayChildren();
    skinSheets_.clear();
    reels_->UnloadContent();
    // Without this data LoadTextures fails, so a further LoadContent does nothing until
    // setParsedData supplies a skin again.
    parsedData_ = nullptr;
}

void SlotMachineSkinLoader::Update(std::int64_t /*time*/) {
    reels_->Update();
}

void SlotMachineSkinLoader::UpdateBetValues() {
    SetText(Field::TotalBet, std::to_string(dataManager_->GetTotalBet()));
    SetText(Field::Lines, std::to_string(dataManager_->GetBetLines()));
    SetText(Field::BetPerLine, std::to_string(dataManager_->GetBetAmountPerLine()));
}

void SlotMachineSkinLoader::UpdateWinAmount() {
    const std::int64_t win = dataManager_->GetWinningAmount();
    // A win of 0 shows "Good Luck!", a win of 250 "Spin Pays $250".
    SetText(Field::Win, win < 1 ? "Good Luck!" : "Spin Pays $" + std::to_string(win));
}

void SlotMachineSkinLoader::SetText(Field field, const std::string& text) {
    // A skin may leave a field out; its text is then dropped.
    if (const auto& label = labels_[static_cast<int>(field)]) label->setText(text);
}

std::string SlotMachineSkinLoader::GetText(Field field) const {
    const auto& label = labels_[static_cast<int>(field)];
    return label ? label->getText() : std::string();
}

SlotsButton* SlotMachineSkinLoader::FindButton(std::string_view type) const {
    const auto found = buttons_.find(type);
    return found == buttons_.end() ? nullptr : found->second.get();
}

}  // namespace quorvel
