#pragma once

#include "popups/PopUp.h"

namespace vodezeri {

// Invites a guest to sign in with Facebook.
class FBLoginPopUp : public PopUp {
public:
    FBLoginPopUp();

    void LoadContent() override;
};

}  // namespace vodezeri
