#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// What an emitter's property list says. Lengths are pixels, times seconds and angles degrees.
struct ParticleSettings {
    // A value that each particle draws anew, up to `variance` either side of `middle`.
    struct Spread {
        float middle = 0;
        float variance = 0;

        float Draw() const;
    };
    using ColorSpread = std::array<Spread, 4>;  // red, green, blue, alpha

    // Indexes are 16 bits, and a particle has four corners.
    static constexpr int kMostParticles = 16384;

    // None when the file cannot be read or asks for no particles or too many.
    static std::optional<ParticleSettings> Load(const std::string& file);

    std::string textureFile;
    int maxParticles = 0;
    float duration = 0;  // of the emission; negative is for ever
    Spread life;
    Spread x;
    Spread y;
    Spread angle;
    Spread speed;
    Point gravity;
    Spread startSize;
    Spread finishSize;
    ColorSpread startColor;
    ColorSpread finishColor;
    GLenum blendSource = GL_ONE;
    GLenum blendDestination = GL_ONE_MINUS_SRC_ALPHA;
};

}  // namespace engine
