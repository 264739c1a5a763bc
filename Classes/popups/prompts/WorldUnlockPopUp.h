#pragma once

#include <string>

#include "DataManagers/Coins.h"
#include "popups/PopUp.h"

namespace vodezeri {

class MachineIcon;

// Shows a locked machine and the level that unlocks it.
class WorldUnlockPopUp : public PopUp {
public:
    WorldUnlockPopUp(std::string world, int unlockLevel, const MachineIcon& icon,
                     engine::Ref<engine::Texture> iconTexture, std::string iconName, bool hasPicture,
                     Coins coinsRequired);

    void LoadContent() override;

private:
    std::string machineName_;
    std::string unlockLine_;

    // Kept with the machine, but not shown.
    std::string world_;
    tessaly::TSYTexture2D iconTexture_;
    std::string iconName_;
    [[maybe_unused]] bool hasPicture_;
    [[maybe_unused]] Coins coinsRequired_;
};

}  // namespace vodezeri
