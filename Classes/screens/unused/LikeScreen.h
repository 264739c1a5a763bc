#pragma once

#include "TSYEngine/Screens/TSYGameScreen.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// Asks the player to like the game's Facebook page, and opens it on request. An overlay: push it with AddScreen.
class LikeScreen : public tessaly::TSYGameScreen {
public:
    void LoadContent() override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { Close(); }

private:
    void Close();

    tessaly::TSYBasicObject background_;
    PushButton like_;
    PushButton close_;
};

}  // namespace vodezeri
