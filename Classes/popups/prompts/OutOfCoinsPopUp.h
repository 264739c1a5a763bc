#pragma once

#include "popups/PopUp.h"

namespace vodezeri {

// Says that the balance cannot pay the bet. Any touch that ends on its close button closes it.
class OutOfCoinsPopUp : public PopUp {
public:
    OutOfCoinsPopUp();

    void LoadContent() override;
    void UnloadContent() override;
    void HandleTouchAt(int x, int y) override;
    int HandleEndAt(int x, int y) override;

private:
    PushButton close_;
};

}  // namespace vodezeri
