/*
 * Does vector arithmetic in place: the operations that return a reference return the vector
 * itself, so a chain of calls keeps changing the same one. Copy an operand first if it must
 * survive.
 */
#include "TSYEngine/Geometry/TSYVector2.h"

#include <algorithm>
#include <cmath>

#include "TSYEngine/Geometry/TSYUtils.h"

namespace tessaly {

float TSYVector2::GetMagnitude() const {
    return static_cast<float>(std::hypot(double{x}, double{y}));
}

float TSYVector2::GetDistance(const TSYVector2& a, const TSYVector2& b) {
    return TSYUtils::DistanceBetween(a.x, a.y, b.x, b.y);
}

void TSYVector2::GetPointAtDistance(TSYVector2& out, const TSYVector2& direction, float distance) const {
    // The distance is a true length only if direction has length 1: from (1, 1) along (0.6, 0.8),
    // 5 leads to (4, 5).
    out = {x + distance * direction.x, y + distance * direction.y};
}

void TSYVector2::DoNormalize() {
    const float magnitude = GetMagnitude();
    if (magnitude != 0) *this = {x / magnitude, y / magnitude};
}

void TSYVector2::SetMagnitude(float magnitude) {
    GetNormalized().Multiply(magnitude);
}

TSYVector2& TSYVector2::GetNormalized() {
    DoNormalize();
    return *this;
}

TSYVector2& TSYVector2::Add(const TSYVector2& other) {
    return *this = {x + other.x, y + other.y};
}

TSYVector2& TSYVector2::Subtract(const TSYVector2& other) {
    return *this = {x - other.x, y - other.y};
}

TSYVector2& TSYVector2::Multiply(float factor) {
    return *this = {x * factor, y * factor};
}

float TSYVector2::GetRotation(TSYVector2& other) {
    // Rounding can push the product of two unit vectors just past 1, where acos has no answer.
    const double cosine = std::clamp(GetNormalized().Dot(other.GetNormalized()), -1.0f, 1.0f);
    const auto degrees = static_cast<float>(std::round(std::acos(cosine) / TSYUtils::ToRadians(1)));
    // (1, 1) and (1, -1) are 90 degrees apart but on opposite sides of the axis, so the result is
    // 270 in either order.
    const bool acrossTheAxis = (y >= 0 && other.y < 0) || (y <= 0 && other.y > 0);
    return acrossTheAxis ? 360 - degrees : degrees;
}

void TSYVector2::MultiplyRotateMatrix(TSYVector2& vector, float degrees) {
    const auto [x, y] =
        TSYUtils::RotatePoint({vector.x, vector.y}, {}, static_cast<float>(TSYUtils::ToRadians(degrees)));
    vector = {x, y};
}

void TSYVector2::MoveVector(TSYVector2& from, const TSYVector2& to, float step) {
    // The copy of to keeps the target unchanged. Equal points give a zero vector, so from stays
    // put; otherwise the full step is taken, even when to is nearer.
    from.Add(TSYVector2(to).Subtract(from).GetNormalized().Multiply(step));
}

}  // namespace tessaly
