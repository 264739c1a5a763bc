#pragma once

#include "tools/picture/Frame.h"

namespace assets {

// One texture, and where each frame lies in it (as it is stored, so turned when the frame is).
struct Atlas {
    Bitmap texture;
    std::vector<Box> places;
};

// Packs the frames into a texture of the given size, or into a small one. Equal frames share a place, and every frame's
// edge is repeated around it so that filtering never blends in a neighbour. Throws when they do not fit.
Atlas Pack(const std::vector<Frame>& frames, std::optional<std::pair<int, int>> size = std::nullopt);

}  // namespace assets
