/*
 * Builds a notice with one button, whose Update answer goes to the delegator; LoadingScreen
 * responds by opening the store page and leaves the popup in place.
 */
#include "popups/unused/ForceUpdatePopUp.h"

namespace vodezeri {

ForceUpdatePopUp::ForceUpdatePopUp() : PopUp(PopUpId::ForceUpdate, Backdrop::Clear) {}

void ForceUpdatePopUp::LoadContent() {
    UseSheet("popups");
    const auto centre = AddSprite("popups/frame").GetCenter();
    AddButton(kStandardButton, centre + Offset{0, -40}, "UPDATE", Answer::Update);
    AddSprite("popups/zeldorv/pawpair");
    AddText("Please update to the latest", centre + Offset{0, 10});
    AddText("version to continue!", centre + Offset{0, -10});
}

}  // namespace vodezeri
