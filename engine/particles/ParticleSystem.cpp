#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings settings, Ref<Texture> texture)
    : settings_(std::move(settings)), texture_(std::move(texture)) {
    particles_.reserve(settings_.maxParticles);
    vertices_.reserve(particles_.capacity() * kCornersPerParticle);
    for (int particle = 0; particle < settings_.maxParticles; ++particle) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(particle * kCornersPerParticle + corner);
    }
}

void ParticleSystem::Reset() {
    particles_.clear();
    vertices_.clear();
    elapsed_ = 0;
    particlesOwed_ = 0;
    emitting_ = true;
}

void ParticleSystem::SetPosition(Point position) {
    settings_.x.middle = position.x;
    settings_.y.middle = position.y;
}

void ParticleSystem::Update(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + settings_.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) Emit(seconds);

    vertices_.clear();
    for (const Particle& particle : particles_) AddQuad(particle);
}

// At the rate that keeps the greatest number alive.
void ParticleSystem::Emit(float seconds) {
    const auto room = static_cast<float>(settings_.maxParticles - particles_.size());
    particlesOwed_ = std::min(room, particlesOwed_ + seconds * settings_.maxParticles / settings_.life.middle);
    while (particlesOwed_ >= 1) {
        particles_.push_back(MakeParticle());
        --particlesOwed_;
    }
    elapsed_ += seconds;
    if (settings_.duration >= 0 && elapsed_ >= settings_.duration) Stop();
}

ParticleSystem::Particle ParticleSystem::MakeParticle() const {
    const float radians = settings_.angle.Draw() * std::numbers::pi_v<float> / 180;
    Particle particle;
    particle.position = {settings_.x.Draw(), settings_.y.Draw()};
    particle.velocity = Point{std::cos(radians), std::sin(radians)} * settings_.speed.Draw();
    particle.life = settings_.life.Draw();
    particle.startSize = std::max(0.0F, settings_.startSize.Draw());
    particle.finishSize = std::max(0.0F, settings_.finishSize.Draw());
    for (std::size_t channel = 0; channel < particle.startColor.size(); ++channel) {
        particle.startColor[channel] = std::clamp(settings_.startColor[channel].Draw(), 0.0F, 1.0F);
        particle.finishColor[channel] = std::clamp(settings_.finishColor[channel].Draw(), 0.0F, 1.0F);
    }
    return particle;
}

void ParticleSystem::AddQuad(const Particle& particle) {
    const float progress = particle.life > 0 ? std::max(0.0F, particle.age / particle.life) : 1;
    const auto channel = [&](int i) { return std::lerp(particle.startColor[i], particle.finishColor[i], progress); };
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
    const Color color = Color{channel(0), channel(1), channel(2), channel(3)}.Premultiplied();
    const float size = std::lerp(particle.startSize, particle.finishSize, progress);

    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point point = particle.position + (corner - Point{0.5F, 0.5F}) * size;
        vertices_.push_back({{point.x, point.y, 0},
                             {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)},
                             {corner.x, 1 - corner.y}});
    }
}

}  // namespace engine
