/*
 * Makes both picture sprites in the constructor and places them in LoadContent, where everything
 * is laid out from the centre of the background.
 */
#include "popups/pickgames/MiniGameTutorialPopUp.h"

namespace vodezeri {

MiniGameTutorialPopUp::MiniGameTutorialPopUp(std::string_view rightPicture, std::string_view wrongPicture,
                                             std::string text)
    : PopUp(PopUpId::MiniGameTutorial, Backdrop::Clear),
      rightPicture_(rightPicture),
      wrongPicture_(wrongPicture),
      text_(std::move(text)) {}

void MiniGameTutorialPopUp::LoadContent() {
    UseSheet("coinsAdded");
    const auto centre = AddSprite("coinsAdded/bg").GetCenter();
    AddButton({"coinsAdded/ready", "coinsAdded/readyPressed"}, centre + Offset{0, -110}, Answer::Ready);
    // The pictures stand 80 units apart, the wrong one on the left, and tilt by opposite angles.
    AddPicture(wrongPicture_, centre + Offset{-40, -38}, 15);
    AddPicture(rightPicture_, centre + Offset{40, -38}, -15);
    AddText("BONUS GAME", centre + Offset{0, 90}, kBannerFont);
    AddParagraph(text_, 25, centre + Offset{0, 50});
}

void MiniGameTutorialPopUp::AddPicture(const Sprite& picture, engine::Point centre, float degrees) {
    Sprite& added = AddSprite(picture);
    added.SetCenter(centre);
    added.SetRotation(degrees);
}

}  // namespace vodezeri
