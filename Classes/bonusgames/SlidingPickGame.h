#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "bonusgames/PickGame.h"

namespace vodezeri {

// Base of the pick games whose scene slides sideways out of view after a win, while a fresh one slides in. The scene
// is drawn on camera layer 1, twice during the slide, and no touch counts until it is over.
class SlidingPickGame : public PickGame {
public:
    // Also puts the camera back.
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    bool TakesPicks() const override { return IsRunning() && !picked_ && !sliding_; }

    // The next round.
    virtual void ResetScreen();
    bool IsSliding() const { return sliding_; }
    // The pet beside the scene, which idles and shows its mood after each pick.
    virtual const tessaly::TSYBasicObject& Character() const = 0;

protected:
    struct Slide {
        float speed;       // layout units a frame, at the resolution factor 1
        int end;           // the offset at which the fresh scene has arrived
        int secondOffset;  // of the fresh scene from the leaving one
        float clipX;       // where the scene shows while it slides
        float clipWidth;
        int pauseFrames;  // from the reveal to the slide
    };

    SlidingPickGame(int betPerLine, Look look, const Slide& slide);

    // Each frame before the reveal, and before the slide after it.
    virtual void WatchPicks() = 0;
    virtual void StepReveal() {}
    virtual void OnPicked(int pick) = 0;
    virtual void OnSlide(int /*offset*/) {}
    virtual void OnSlideEnd() {}
    // The picks show nothing of the round that has gone.
    virtual void ClearReveal() = 0;
    virtual void DrawScene() = 0;
    virtual void DrawFront() = 0;

    // The win counts once; true on the frame on which it did.
    bool CountOnce(Coins amount);
    void StartReveal() { revealed_ = true; }

private:
    void StepSlide();
    void Pause();

    Slide slide_;
    int pauseCounter_ = 0;
    int slideOffset_ = 0;
    bool revealed_ = false;
    bool picked_ = false;
    bool sliding_ = false;
    bool counted_ = false;
};

}  // namespace vodezeri
