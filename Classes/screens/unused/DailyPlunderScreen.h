#pragma once

#include "TSYEngine/Screens/TSYGameScreen.h"

namespace slots {

// The lobby's stage with nothing on it but the HUD, whose scratch-card button offers the daily bonus.
class DailyPlunderScreen : public tessaly::TSYGameScreen {
public:
    std::vector<std::string> GetTextureNames() override;
    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;

private:
    tessaly::TSYBasicObject background_;
};

}  // namespace slots
