/*
 * Offers free functions that keep no state of their own: the geometry works from its arguments
 * alone, while AppendSuffix asks EngineUtils which display is in use.
 */
#include "TSYEngine/Geometry/TSYUtils.h"

#include <cmath>

#include "TSYEngine/Application/EngineUtils.h"
#include "engine/core/Random.h"

namespace tessaly::TSYUtils {

float DistanceBetween(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

float AngleBetween(float x1, float y1, float x2, float y2) {
    // Measured at the first point, from -pi to pi; equal points give 0.
    return std::atan2(y2 - y1, x2 - x1);
}

bool IsPointInsideRectangle(float px, float py, float x, float y, float width, float height) {
    return x <= px && px <= x + width && y <= py && py <= y + height;
}

bool IsPointInEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    // Neither rx nor ry may be 0, as both are divisors. The outline itself counts as inside.
    return (px - cx) * (px - cx) / (rx * rx) + (py - cy) * (py - cy) / (ry * ry) <= 1;
}

bool IsPoint(float px, float py, float x1, float y1, float x2, float y2) {
    return x1 < px && px < x2 && y1 < py && py < y2;
}

engine::Point RotatePoint(engine::Point point, engine::Point centre, float radians) {
    const engine::Point arm = point - centre;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return centre + engine::Point{arm.x * cos - arm.y * sin, arm.x * sin + arm.y * cos};
}

float FollowValue(float current, float goal, float divisor) {
    // With current 0, goal 100 and divisor 4 the steps give 25, then 43.75. The final jump is
    // needed because taking a quarter of what is left would only creep towards the goal.
    return std::abs(goal - current) < 2 ? goal : current + (goal - current) / divisor;
}

float RandomFloatBetween(float a, float b) {
    return static_cast<float>(a + (b - a) * std::ldexp(engine::random::Next48(), -31));
}

std::string AppendSuffix(std::string_view name, std::string_view extension) {
    return std::string(name).append(EngineUtils::GetInstance().getIsHDDisplay() ? "-hd." : ".").append(extension);
}

}  // namespace tessaly::TSYUtils
