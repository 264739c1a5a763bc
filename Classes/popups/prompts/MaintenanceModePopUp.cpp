/*
 * Passes the caller's texts to RetryPopUp, with the title as first line and the message as second.
 */
#include "popups/prompts/MaintenanceModePopUp.h"

namespace vodezeri {

MaintenanceModePopUp::MaintenanceModePopUp(std::string title, std::string message, std::string buttonText)
    : RetryPopUp(PopUpId::MaintenanceMode, std::move(title), std::move(message), std::move(buttonText)) {}

}  // namespace vodezeri
