#pragma once

#include <string>
#include <string_view>

#include "popups/PopUp.h"

namespace vodezeri {

// Explains a pick game with a picture of a right pick and one of a wrong pick.
class MiniGameTutorialPopUp : public PopUp {
public:
    // The pictures are frames of a sheet that is loaded now.
    MiniGameTutorialPopUp(std::string_view rightPicture, std::string_view wrongPicture, std::string text);

    void LoadContent() override;

private:
    void AddPicture(const Sprite& picture, engine::Point centre, float degrees);

    Sprite rightPicture_;
    Sprite wrongPicture_;
    std::string text_;
};

}  // namespace vodezeri
