#pragma once

#include <array>

#include "bonusgames/PickGame.h"
#include "bonusgames/World3MiniGamePlate.h"

namespace vodezeri {

// The pick game of the italy machines: five covered dishes on a table. Between rounds the table slides out of view and
// a freshly laid one slides in.
class World3MiniGame : public PickGame {
public:
    explicit World3MiniGame(int betPerLine);

    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    Pick& PickAt(int index) override { return *plates_.at(index); }
    bool TakesPicks() const override { return IsRunning() && !picked_ && !sliding_; }

    // The next round.
    void ResetScreen();
    bool IsSliding() const { return sliding_; }

protected:
    void BuildScene() override;
    void ReleaseScene() override;

private:
    using Sprite = tessaly::TSYBasicObject;

    void Slide();
    void WatchPlates();
    void WatchPlate(int index);
    void Pause();
    void DrawTable();
    engine::Point PlateCentre(int index) const;

    Sprite thirdBackground_;
    Sprite secondBackground_;
    Sprite firstBackground_;
    Sprite display_;
    Sprite character_;
    Sprite base_;
    Sprite wall_;
    std::array<engine::Ref<World3MiniGamePlate>, kPicks> plates_;
    int pauseCounter_ = 0;
    int slideOffset_ = 0;
    bool revealed_ = false;
    bool picked_ = false;
    bool sliding_ = false;
    bool counted_ = false;
};

}  // namespace vodezeri
