/*
 * Keeps the fit of the design in the window and converts points between window pixels and layout
 * units. FitDesignToWindow has to run first, since both conversions read the scale and margins it
 * stores. They read the content scale afresh, so the HD flag must be settled before the fit.
 */
#include "TSYEngine/Application/EngineUtils.h"

#include <algorithm>

#include "TSYEngine/Geometry/TSYUtils.h"

namespace tessaly {

namespace {

constexpr int kTabletPlatform = 1;
constexpr int kTabletWidth = 1024;
constexpr int kHdTabletWidth = 2048;

}  // namespace

EngineUtils& EngineUtils::GetInstance() {
    // Never deleted, so that code running at exit can still use it.
    static auto& instance = *new EngineUtils;
    return instance;
}

void EngineUtils::Launch() const {
    if (launch_) launch_();
}

void EngineUtils::FitDesignToWindow(engine::Size design, engine::Size window) {
    screenWidth = static_cast<int>(window.width);
    screenHeight = static_cast<int>(window.height);
    layoutWidth = static_cast<int>(design.width / GetContentScale());
    layoutHeight = static_cast<int>(design.height / GetContentScale());
    // The smaller ratio keeps the whole design visible: 960 x 640 in a 1920 x 1080 window gives
    // 1.6875, with margins of 150 and 0 pixels.
    resolutionFactor_ = std::min(window.height / design.height, window.width / design.width);
    widthOffset_ = static_cast<int>((window.width - resolutionFactor_ * design.width) / 2);
    heightOffset_ = static_cast<int>((window.height - resolutionFactor_ * design.height) / 2);
}

std::pair<int, int> EngineUtils::WindowToLayout(int x, int y) const {
    const auto toLayout = [this](int pixels) {
        // Truncates towards zero, so a point less than one unit outside the margin also gives 0.
        return static_cast<int>(static_cast<float>(pixels) / resolutionFactor_ / GetContentScale());
    };
    return {toLayout(x - widthOffset_), toLayout(y - heightOffset_)};
}

engine::Point EngineUtils::LayoutToWindow(engine::Point point) const {
    const engine::Point margins{static_cast<float>(widthOffset_), static_cast<float>(heightOffset_)};
    return point * (resolutionFactor_ * GetContentScale()) + margins;
}

float EngineUtils::FollowValue(float current, float goal, float divisor) {
    return TSYUtils::FollowValue(current, goal, divisor);
}

void EngineUtils::ResetScreenToOriginalSize() {
    zoom_ = 1;
    cameraX_ = cameraY_ = 0;
}

bool EngineUtils::iPadMode() const {
    return currentPlatform_ == kTabletPlatform && (screenWidth == kTabletWidth || screenWidth == kHdTabletWidth);
}

}  // namespace tessaly
