#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A corner of a textured, coloured quad: 24 bytes, as GL reads them interleaved.
struct Vertex {
    std::array<float, 3> position;
    std::array<std::uint8_t, 4> color;
    std::array<float, 2> textureCoordinates;
};

}  // namespace engine
