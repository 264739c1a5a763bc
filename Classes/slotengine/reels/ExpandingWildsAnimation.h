#pragma once

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"

namespace quorvel {

// A wild as high as a reel. It slides down over the reel, plays there, and slides on out of the bottom.
class ExpandingWildsAnimation : public tessaly::TSYBasicObject {
public:
    ExpandingWildsAnimation();

    // The point is the centre of the reel's top cell.
    void StartAnimation(float x, float y, float cellHeight, float cellWidth);
    void StartWildAnimation();
    void RollBackAnimation();
    void ResetAnimation();
    void Draw() override;

    void SetWildAnimationStatus(bool inProgress) { isInProgress_ = inProgress; }
    bool IsWildAnimationInProgress() const { return isInProgress_; }
    bool IsRollBackAnimActive() const { return isRollBackActive_; }
    bool IsRollBackAnimComplete() const { return isRollBackComplete_; }

private:
    void Slide(float from, float to, int frames, void (ExpandingWildsAnimation::*finish)());
    void MoveTo(engine::Object* boxedY);
    void EndRollBack();

    tessaly::SheetLease sheet_;
    tessaly::TSYBasicObject background_;
    tessaly::TSYBasicObject wild_;
    engine::Point centre_;
    engine::Size cell_;
    bool isInProgress_ = false;
    bool isWildShown_ = false;
    bool isRollBackActive_ = false;
    bool isRollBackComplete_ = false;
};

}  // namespace quorvel
