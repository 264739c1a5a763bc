/*
 * Fills the achievement ids and event names from the entries of one JSON list. With several
 * entries the last one decides, as each overwrites all fields.
 */
#include "slotengine/data/MachineData.h"

#include "slotengine/data/MachineFiles.h"

namespace quorvel {

bool MachineData::Load(const std::string& machineId) {
    const auto file = machine_files::ReadJson(machine_files::FolderOf(machineId) + machine_files::kMachineData);
    if (!file) return false;

    // Without entries the loop does nothing, and Load still returns true.
    for (const engine::Dictionary* entry : machine_files::EntriesOf(*file, "machineData")) {
        jackpot_ = entry->ValueFor("jackpot").Text();
        bonusGame_ = entry->ValueFor("adventurer").Text();
        freeSpin_ = entry->ValueFor("free_spin").Text();
        fiveInRow_ = entry->ValueFor("5_in_a_row").Text();
        fourInRow_ = entry->ValueFor("4_in_a_row").Text();
        guiEvent_ = entry->ValueFor("GUIEvents").Text();
        placement_ = entry->ValueFor("placements").Text();
    }
    return true;
}

}  // namespace quorvel
