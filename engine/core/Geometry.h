/*
 * Small float value types for positions, areas and colours, compared field by field and exactly,
 * without a tolerance.
 */
#pragma once

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
};

// Opaque white unless told otherwise.
struct Color {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    // Scales the colour but keeps alpha: red 1 at alpha 0.5 becomes 0.5. Apply it once, as a
    // second call would scale again.
    constexpr Color Premultiplied() const { return {red * alpha, green * alpha, blue * alpha, alpha}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
