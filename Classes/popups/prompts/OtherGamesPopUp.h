#pragma once

#include <string>

#include "popups/PopUp.h"

namespace vodezeri {

// A farewell notice with buttons that lead to three other games.
class OtherGamesPopUp : public PopUp {
public:
    void LoadContent() override;

protected:
    // The sheet's name is also the folder of its frames.
    OtherGamesPopUp(PopUpId id, std::string sheet);

    // Each button has a folder of its name, with the normal and the pressed frame.
    PopUpButton& AddNamedButton(const std::string& name, Offset offset, Answer answer);

private:
    std::string sheet_;
};

}  // namespace vodezeri
