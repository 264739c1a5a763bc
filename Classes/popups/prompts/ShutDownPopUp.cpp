/*
 * Gives OtherGamesPopUp its sheet and adds no button for closing.
 */
#include "popups/prompts/ShutDownPopUp.h"

namespace vodezeri {

ShutDownPopUp::ShutDownPopUp() : OtherGamesPopUp(PopUpId::ShutDown, "PWFShutDown_00") {}

}  // namespace vodezeri
