#pragma once

#include <array>

#include "bonusgames/SlidingPickGame.h"
#include "bonusgames/World2MiniGamePool.h"

namespace vodezeri {

// The pick game of the canada machines: five fishing holes in a frozen lake, three at the back and two in front.
// Between rounds the lake slides out of view and a fresh one slides in.
class World2MiniGame : public SlidingPickGame {
public:
    explicit World2MiniGame(int betPerLine);

    Pick& PickAt(int index) override { return *pools_.at(index); }
    void ResetScreen() override;
    const tessaly::TSYBasicObject& Character() const override { return character_; }

protected:
    void BuildScene() override;
    void ReleaseScene() override;
    void WatchPicks() override;
    void OnPicked(int pick) override;
    void ClearReveal() override;
    void DrawScene() override;
    void DrawFront() override;

private:
    using Sprite = tessaly::TSYBasicObject;

    void WatchPool(int index);
    void PlayMood(const char* mood);

    Sprite thirdBackground_;
    Sprite secondBackground_;
    Sprite firstBackground_;
    Sprite display_;
    Sprite character_;
    Sprite base_;
    std::array<engine::Ref<World2MiniGamePool>, kPicks> pools_;
};

}  // namespace vodezeri
