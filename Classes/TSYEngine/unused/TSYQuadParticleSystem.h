#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"

namespace tessaly {

// The engine's particles, drawn with the framework shader.
class TSYQuadParticleSystem : public engine::ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;

    // None, and a log line, when the property list or its texture cannot be loaded.
    static engine::Ref<TSYQuadParticleSystem> create(const std::string& file);

    // Under the current matrix. Leaves the system's own blend function set.
    void draw();
};

}  // namespace tessaly
