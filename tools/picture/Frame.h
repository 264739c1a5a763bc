#pragma once

#include <optional>

#include "tools/common/Cache.h"
#include "tools/picture/Bitmap.h"
#include "tools/source/Element.h"

namespace assets {

inline constexpr int kMaxTextureSide = 2048;

// A drawn <frame> or <texture>.
struct Frame {
    std::string name;
    std::string place;
    int canvasWidth = 0;
    int canvasHeight = 0;
    // The part of the canvas that is kept, and its pixels.
    Box box;
    Bitmap pixels;
    std::optional<std::pair<int, int>> pin;
    bool rotated = false;
};

Frame DrawFrame(const Element& source);
// Draws side by side those that the cache does not have.
std::vector<Frame> DrawFrames(const std::vector<Element>& sources, const Cache& cache);

}  // namespace assets
