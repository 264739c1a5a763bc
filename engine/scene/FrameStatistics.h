#pragma once

#include <chrono>
#include <string>

#include "engine/graphics/Label.h"

namespace engine {

// Counts frames, and shows their rate in the window's lower left corner.
class FrameStatistics {
public:
    explicit FrameStatistics(const std::string& font);

    void CountAndDraw();

private:
    Label label_;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
    int frames_ = 0;
};

}  // namespace engine
