#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "bonusgames/Pick.h"

namespace vodezeri {

// A fishing pool of the pond. Tapped, its float dips, stays down a moment and comes back up with a fish, or a boot,
// and its coins. Its sheet, "world2minigame", must be loaded.
class World2MiniGamePool : public Pick {
public:
    explicit World2MiniGamePool(engine::Point centre);

    void ResetPool();
    void SetFrame(int tier) override;
    void SetScale(float scale);

    // The float rests in this pool.
    bool getSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    bool getFishingComplete() const { return fishingComplete_; }
    void setFishingComplete(bool complete) { fishingComplete_ = complete; }
    bool getAnimComplete() const { return animComplete_; }
    void setAnimComplete(bool complete) { animComplete_ = complete; }
    bool getShowCoin() const { return showCoin_; }
    void setShowCoin(bool show) { showCoin_ = show; }

    void Update();
    void Draw();
    engine::Point GetTouchCentre() const override { return cover_.GetCenter(); }

protected:
    bool Touches(int x, int y) const override { return cover_.ContainsPoint(x, y); }
    void Open() override;

private:
    using Sprite = tessaly::TSYBasicObject;

    void UpdateDip();
    void UpdateCatch();
    void DrawAmountOnRipple(bool gold);
    bool HoldsPrize() const { return GetWinState() != 0; }

    Sprite ripple_;
    Sprite dip_;
    Sprite prize_;
    Sprite cover_;
    bool dipping_ = false;
    bool fishShown_ = false;
    int holdCounter_ = 0;
    bool selected_ = false;
    bool fishingComplete_ = false;
    bool animComplete_ = false;
    bool showCoin_ = false;
};

}  // namespace vodezeri
