#pragma once

#include "popups/PopUp.h"

namespace vodezeri {

// Shows a new level's reward, which the HUD has already added, with a tick that asks to share the news.
class LevelUnlockedPopUp : public PopUp {
public:
    LevelUnlockedPopUp();

    void LoadContent() override;
    void UnloadContent() override;
    void HandleTouchAt(int x, int y) override;
    int HandleEndAt(int x, int y) override;

private:
    Sprite tick_;
};

}  // namespace vodezeri
