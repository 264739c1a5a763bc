#pragma once

#include <array>

#include "bonusgames/SlidingPickGame.h"
#include "bonusgames/World3MiniGamePlate.h"

namespace vodezeri {

// The pick game of the italy machines: five covered dishes on a trattoria table. Between rounds the table slides out
// of view and a freshly laid one slides in.
class World3MiniGame : public SlidingPickGame {
public:
    explicit World3MiniGame(int betPerLine);

    Pick& PickAt(int index) override { return *plates_.at(index); }
    void ResetScreen() override;
    const tessaly::TSYBasicObject& Character() const override { return character_; }

protected:
    void BuildScene() override;
    void ReleaseScene() override;
    void WatchPicks() override;
    void StepReveal() override;
    void OnPicked(int pick) override { plates_.at(pick)->selectPlate(); }
    void OnSlide(int offset) override;
    void OnSlideEnd() override;
    void ClearReveal() override;
    void DrawScene() override;
    void DrawFront() override;

private:
    using Sprite = tessaly::TSYBasicObject;

    void WatchPlate(int index);
    engine::Point PlateCentre(int index) const;

    Sprite thirdBackground_;
    Sprite secondBackground_;
    Sprite firstBackground_;
    Sprite display_;
    Sprite character_;
    Sprite base_;
    Sprite wall_;
    std::array<engine::Ref<World3MiniGamePlate>, kPicks> plates_;
};

}  // namespace vodezeri
