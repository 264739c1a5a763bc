#pragma once

#include <array>

#include "bonusgames/PickGame.h"
#include "bonusgames/World2MiniGamePool.h"

namespace vodezeri {

// The pick game of the canada machines: five fishing pools in a pond, three at the back and two in front. Between
// rounds the pond slides out of view and a fresh one slides in.
class World2MiniGame : public PickGame {
public:
    explicit World2MiniGame(int betPerLine);

    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    Pick& PickAt(int index) override { return *pools_.at(index); }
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
    void WatchPools();
    void WatchPool(World2MiniGamePool& pool);
    void Pause();
    void DrawPond();
    void React(const char* mood);

    Sprite thirdBackground_;
    Sprite secondBackground_;
    Sprite firstBackground_;
    Sprite display_;
    Sprite character_;
    Sprite base_;
    std::array<engine::Ref<World2MiniGamePool>, kPicks> pools_;
    int pauseCounter_ = 0;
    int slideOffset_ = 0;
    bool revealed_ = false;
    bool picked_ = false;
    bool sliding_ = false;
    bool counted_ = false;
};

}  // namespace vodezeri
