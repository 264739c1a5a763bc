/*
 * Builds the whole layout from the sheet's name, which a subclass supplies.
 */
#include "popups/prompts/OtherGamesPopUp.h"

namespace vodezeri {

OtherGamesPopUp::OtherGamesPopUp(PopUpId id, std::string sheet)
    : PopUp(id, Backdrop::Dimmed), sheet_(std::move(sheet)) {}

void OtherGamesPopUp::LoadContent() {
    UseSheet(sheet_);
    AddSprite(sheet_ + "/Bg", kScreenCentre);
    AddNamedButton("Brindlecast", {45, -80}, Answer::Brindlecast);
    AddNamedButton("Marrowind", {125, -80}, Answer::Marrowind);
    AddNamedButton("Quillgate", {-35, -80}, Answer::Quillgate);
}

PopUpButton& OtherGamesPopUp::AddNamedButton(const std::string& name, Offset offset, Answer answer) {
    // For the sheet SunSetPoup_00 and the name Close, the normal frame is
    // SunSetPoup_00/Close/Close_00 and the pressed one ends in _01.
    const std::string frames = sheet_ + "/" + name + "/" + name;
    return AddButton({frames + "_00", frames + "_01"}, kScreenCentre + offset, answer);
}

}  // namespace vodezeri
