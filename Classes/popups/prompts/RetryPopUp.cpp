/*
 * Keeps the texts that a subclass passes in until LoadContent lays them out, so a subclass needs
 * only a constructor.
 */
#include "popups/prompts/RetryPopUp.h"

namespace vodezeri {

RetryPopUp::RetryPopUp(PopUpId id, std::string firstLine, std::string secondLine, std::string caption)
    : PopUp(id, Backdrop::Clear),
      firstLine_(std::move(firstLine)),
      secondLine_(std::move(secondLine)),
      caption_(std::move(caption)) {}

void RetryPopUp::LoadContent() {
    UseSheet("popups");
    const auto centre = AddSprite("popups/frame").GetCenter();
    AddButton(kStandardButton, centre + Offset{0, -40}, caption_, Answer::Retry).ClosesPopUp();
    // The two lines stand 20 units apart, on either side of the frame's centre.
    AddText(firstLine_, centre + Offset{0, 10});
    AddText(secondLine_, centre + Offset{0, -10});
    AddSprite("popups/zel/sad");
    AddSprite("popups/dorv/sad");
}

}  // namespace vodezeri
