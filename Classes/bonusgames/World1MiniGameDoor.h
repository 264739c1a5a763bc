#pragma once

#include <string>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "bonusgames/Pick.h"

namespace vodezeri {

// A small curtained door of the stage. Opening it draws its curtains aside on a trophy, which sparkles when it is worth
// something. Its sheet, "world1minigame", must be loaded.
class World1MiniGameDoor : public Pick {
public:
    World1MiniGameDoor(engine::Point centre, std::string pet);

    void ResetDoor();
    void SetFrame(int tier) override;
    void selectDoor() { chosen_ = true; }
    bool IsCurtainOpenComplete() const { return curtainOpenComplete_; }
    void OpenDoor();
    // The pause in which the amount of the chosen door stands alone.
    void StartCoinUpAnim() { coinWaitRunning_ = true; }

    bool getReveal() const { return revealed_; }
    void setReveal(bool reveal) { revealed_ = reveal; }
    bool getCoinAnimComplete() const { return coinWaitComplete_; }
    void setCoinAnimComplete(bool complete) { coinWaitComplete_ = complete; }

    void Update();
    void Draw();
    engine::Point GetTouchCentre() const override { return frame_.GetCenter(); }

protected:
    bool Touches(int x, int y) const override { return frame_.ContainsPoint(x, y); }
    void Open() override;

private:
    using Sprite = tessaly::TSYBasicObject;

    void PlaceCurtains();
    void PlaceSparkle(engine::Point offset);
    bool HoldsPrize() const { return GetWinState() != 0; }

    Sprite frame_;
    Sprite leftCurtain_;
    Sprite rightCurtain_;
    Sprite spotlight_;
    Sprite trophy_;
    Sprite coin_;
    Sprite sparkle_;
    std::string pet_;
    engine::Point centre_;
    bool chosen_ = false;
    bool revealed_ = false;
    bool curtainOpenComplete_ = false;
    bool coinWaitRunning_ = false;
    bool coinWaitComplete_ = false;
    int coinCount_ = 0;
    int sparkleCount_ = 0;
};

}  // namespace vodezeri
