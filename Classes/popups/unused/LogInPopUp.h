#pragma once

#include "popups/PopUp.h"

namespace slots {

// Offers the choice between signing in with Facebook and playing as a guest.
class LogInPopUp : public vodezeri::PopUp {
public:
    LogInPopUp();

    void LoadContent() override;
};

}  // namespace slots
