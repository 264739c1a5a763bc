/*
 * Takes the machine's name from its icon on construction and shows it with the level needed.
 * LoadContent uses only these stored strings, so the icon need not outlive the constructor.
 */
#include "popups/prompts/WorldUnlockPopUp.h"

#include "engine/core/Log.h"
#include "screens/worlds/MachineIcon.h"

namespace vodezeri {

WorldUnlockPopUp::WorldUnlockPopUp(std::string world, int unlockLevel, const MachineIcon& icon,
                                   engine::Ref<engine::Texture> iconTexture, std::string iconName, bool hasPicture,
                                   Coins coinsRequired)
    : PopUp(PopUpId::WorldUnlock, Backdrop::Dimmed),
      machineName_(icon.GetName()),
      unlockLine_("Reach level " + std::to_string(unlockLevel)),
      world_(std::move(world)),
      iconTexture_(std::move(iconTexture)),
      iconName_(std::move(iconName)),
      hasPicture_(hasPicture),
      coinsRequired_(coinsRequired) {
    // Logs the member, because the parameter has been moved from by now.
    engine::Log("check world = %s", world_.c_str());
}

void WorldUnlockPopUp::LoadContent() {
    for (const char* sheet : {"coinsAdded", "world", "getMoreLoot"}) UseSheet(sheet);
    const auto centre = AddSprite("coinsAdded/bg").GetCenter();
    // The machine's name must match a frame in this folder of the world sheet.
    AddSprite("world/worldIcons/" + machineName_, centre + Offset{0, 37}, 0.8f);
    AddButton({"coinsAdded/close", "coinsAdded/closePressed"}, Answer::Close);
    AddText("unlock slot", centre + Offset{0, 90}, kBannerFont);
    AddText(unlockLine_, centre + Offset{5, -60});
}

}  // namespace vodezeri
