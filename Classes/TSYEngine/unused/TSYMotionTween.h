#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace tessaly {

// A motion exported as Flash motion XML: where an object stands, frame by frame.
class TSYMotionTween : public engine::Object {
public:
    // In layout units with y upwards, and degrees counter-clockwise.
    struct Pose {
        float x = 0;
        float y = 0;
        float scaleX = 1;
        float scaleY = 1;
        float rotation = 0;
        float alpha = 1;
    };

    static constexpr int kMostFrames = 1000;

    // None for a name without ".xml", a file that does not parse, and a duration or keyframe beyond kMostFrames.
    static engine::Ref<TSYMotionTween> LoadMotionFromFile(const std::string& file);

    // At least 1.
    int GetDuration() const { return static_cast<int>(poses_.size()); }
    const Pose& GetPose(int frame) const { return poses_.at(frame); }
    const std::string& GetSymbolName() const { return symbolName_; }
    // In seconds.
    float GetFrameTime() const { return frameTime_; }

private:
    class Reader;

    std::vector<Pose> poses_;
    std::string symbolName_;
    float frameTime_ = 0;
};

}  // namespace tessaly
