#pragma once

#include "popups/PopUp.h"
#include "screens/widgets/Rain.h"

namespace vodezeri {

// Announces the coins for signing in with Facebook. The lobby adds them.
class LoginBonusPopUp : public PopUp {
public:
    LoginBonusPopUp();

    void LoadContent() override;
    void UnloadContent() override;
    void Update() override;

private:
    void AddFadingShade();

    tessaly::SheetLease commonSheet_{"common"};
    tessaly::SheetLease sheet_{"coinsPop"};
    Rain rain_;
};

}  // namespace vodezeri
