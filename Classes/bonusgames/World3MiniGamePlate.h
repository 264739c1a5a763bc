#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "bonusgames/Pick.h"

namespace vodezeri {

// A covered dish on the table. Tapped, its lid spins away on a dish, or a shoe, and its coins. Its sheet,
// "world3minigame", must be loaded.
class World3MiniGamePlate : public Pick {
public:
    explicit World3MiniGamePlate(engine::Point centre);

    void ResetPlate(float x, float y);
    void SetFrame(int tier) override;
    void SetScale(float scale);
    void selectPlate() { chosen_ = true; }

    bool getAnimComplete() const { return animComplete_; }
    void setAnimComplete(bool complete) { animComplete_ = complete; }
    bool getShowCoin() const { return showCoin_; }
    void setShowCoin(bool show) { showCoin_ = show; }
    // Which of two dishes the middle prizes show.
    bool getFirstChoice() const { return firstChoice_; }
    void setFirstChoice(bool first) { firstChoice_ = first; }

    void Update();
    void Draw();
    engine::Point GetTouchCentre() const override { return lid_.GetCenter(); }

protected:
    bool Touches(int x, int y) const override { return lid_.ContainsPoint(x, y); }
    bool CanBePressed() const override { return !opened_; }
    void Open() override;

private:
    using Sprite = tessaly::TSYBasicObject;

    void DrawAmountOnDish(bool gold);
    bool HoldsPrize() const { return GetWinState() != 0; }

    Sprite content_;
    Sprite lid_;
    bool chosen_ = false;
    bool opened_ = false;
    int lidCounter_ = 0;
    bool animComplete_ = false;
    bool showCoin_ = false;
    bool firstChoice_ = true;
};

}  // namespace vodezeri
