#pragma once

#include <string>

#include "popups/prompts/RetryPopUp.h"

namespace vodezeri {

// Shows the server's notice that it is being worked on.
class MaintenanceModePopUp : public RetryPopUp {
public:
    MaintenanceModePopUp(std::string title, std::string message, std::string buttonText);
};

}  // namespace vodezeri
