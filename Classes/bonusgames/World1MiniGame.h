#pragma once

#include <array>

#include "bonusgames/PickGame.h"
#include "bonusgames/World1MiniGameDoor.h"

namespace vodezeri {

// The pick game of the hollywood machines, and of any machine without one of its own: two large curtains open on a
// stage with five curtained doors, and close again between rounds. The only pick game with its own music.
class World1MiniGame : public PickGame {
public:
    explicit World1MiniGame(int betPerLine);

    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    Pick& PickAt(int index) override { return *doors_.at(index); }
    bool TakesPicks() const override { return IsRunning() && stageStarted_ && !IsDoorChosen(); }

    // The stage curtains, a step a call.
    void OpenCurtain();
    void CloseCurtain();
    // The next round, behind the closed curtains.
    void ResetDoors();
    bool IsStageOpening() const { return curtainsOpen_; }

protected:
    void BuildScene() override;
    void ReleaseScene() override;
    void OnTutorialClosed() override { curtainsOpen_ = stageStarted_ = true; }
    void BeforeResult() override;

private:
    using Sprite = tessaly::TSYBasicObject;

    void IdleCharacter();
    void StepStage();
    void CountOpenedDoors();
    void DecideChosenDoor();
    void Pause();
    void StretchCurtains(float by);
    bool IsDoorChosen() const { return chosenIndex_ >= 0; }
    World1MiniGameDoor& Chosen() { return *doors_.at(chosenIndex_); }

    Sprite firstBackground_;
    Sprite secondBackground_;
    Sprite thirdBackground_;
    Sprite fourthBackground_;
    Sprite leftCurtain_;
    Sprite rightCurtain_;
    Sprite character_;
    Sprite coinIcon_;
    std::array<engine::Ref<World1MiniGameDoor>, kPicks> doors_;
    int chosenIndex_ = -1;
    int openedCounter_ = 0;
    int pauseCounter_ = 0;
    bool curtainsOpen_ = false;
    bool stageStarted_ = false;  // once the tutorial has gone
};

}  // namespace vodezeri
