#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/graphics/Vertex.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

// Emits square particles that fly under gravity while their size and colour change, and keeps a quad for each.
class ParticleSystem : public Object {
public:
    static constexpr int kCornersPerParticle = 4;
    static constexpr int kIndicesPerParticle = 6;

    ParticleSystem(ParticleSettings settings, Ref<Texture> texture);

    // Drops the particles and emits anew.
    void Reset();
    // Ends the emission; the particles live out their lives.
    void Stop() { emitting_ = false; }
    bool IsEmitting() const { return emitting_; }
    void Update(float seconds);

    // Where particles start, in pixels from the origin.
    Point Position() const { return {settings_.x.middle, settings_.y.middle}; }
    void SetPosition(Point position);
    void SetAngle(float degrees) { settings_.angle.middle = degrees; }

protected:
    const ParticleSettings& Settings() const { return settings_; }
    Texture& GetTexture() const { return *texture_; }
    // With premultiplied colours.
    std::span<const Vertex> Vertices() const { return vertices_; }
    // Two triangles to a particle.
    std::span<const std::uint16_t> Indices() const {
        return {indices_.data(), particles_.size() * kIndicesPerParticle};
    }

private:
    struct Particle {
        Point position;
        Point velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float finishSize = 0;
        std::array<float, 4> startColor{};
        std::array<float, 4> finishColor{};
    };

    void Emit(float seconds);
    Particle MakeParticle() const;
    void AddQuad(const Particle& particle);

    ParticleSettings settings_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    float elapsed_ = 0;
    float particlesOwed_ = 0;
    bool emitting_ = true;
};

}  // namespace engine
