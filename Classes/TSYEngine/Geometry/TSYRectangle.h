/*
 * Holds a corner and a size as plain values; copies are independent, and equality compares the
 * four floats exactly, with no tolerance.
 */
#pragma once

namespace tessaly {

// A rectangle in layout units.
struct TSYRectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    void CreateFrom(float left, float bottom, float newWidth, float newHeight) {
        *this = {left, bottom, newWidth, newHeight};
    }
    void CopyFromRectangle(const TSYRectangle& other) { *this = other; }
    bool operator==(const TSYRectangle&) const = default;
};

}  // namespace tessaly
