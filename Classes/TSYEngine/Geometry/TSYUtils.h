#pragma once

#include <numbers>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

// Small sums of 2-D geometry, and the rule for the names of art files.
namespace tessaly::TSYUtils {

constexpr double ToRadians(double degrees) {
    return degrees / 180 * std::numbers::pi;
}

float DistanceBetween(float x1, float y1, float x2, float y2);
// In radians.
float AngleBetween(float x1, float y1, float x2, float y2);
// Edges included.
bool IsPointInsideRectangle(float px, float py, float x, float y, float width, float height);
bool IsPointInEllipse(float px, float py, float cx, float cy, float rx, float ry);
// Strictly between two corners.
bool IsPoint(float px, float py, float x1, float y1, float x2, float y2);
// Counter-clockwise.
engine::Point RotatePoint(engine::Point point, engine::Point centre, float radians);

// One step of an approach that slows down, and lands once less than 2 is left.
float FollowValue(float current, float goal, float divisor);
float RandomFloatBetween(float a, float b);

// "name-hd.extension" on an HD display, else "name.extension".
std::string AppendSuffix(std::string_view name, std::string_view extension);

}  // namespace tessaly::TSYUtils
