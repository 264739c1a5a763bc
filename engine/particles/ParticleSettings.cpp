#include "engine/particles/ParticleSettings.h"

#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

using Spread = ParticleSettings::Spread;

float Number(const Dictionary& list, const std::string& key) {
    const float number = list.ValueFor(key).FloatValue();
    return std::isfinite(number) ? number : 0;
}

// The keys are such as "speed" and "speedVariance", or "startColorRed" and "startColorVarianceRed".
Spread ReadSpread(const Dictionary& list, const std::string& name, const char* part = "") {
    return {Number(list, name + part), Number(list, name + "Variance" + part)};
}

ParticleSettings::ColorSpread ReadColor(const Dictionary& list, const std::string& name) {
    return {ReadSpread(list, name, "Red"), ReadSpread(list, name, "Green"), ReadSpread(list, name, "Blue"),
            ReadSpread(list, name, "Alpha")};
}

GLenum ReadBlendFactor(const Dictionary& list, const char* key, GLenum fallback) {
    const int factor = list.Find(key) ? list.ValueFor(key).IntValue() : -1;
    const bool known =
        factor == GL_ZERO || factor == GL_ONE || (factor >= GL_SRC_COLOR && factor <= GL_ONE_MINUS_DST_COLOR);
    return known ? factor : fallback;
}

}  // namespace

float Spread::Draw() const {
    const float fraction = static_cast<float>(random::Next48()) / static_cast<float>(std::numeric_limits<int>::max());
    return middle + variance * (2 * fraction - 1);
}

std::optional<ParticleSettings> ParticleSettings::Load(const std::string& file) {
    const Ref<Dictionary> list = ReadPropertyList(file);
    if (!list) return std::nullopt;

    ParticleSettings settings;
    settings.textureFile = list->ValueFor("textureFileName").Text();
    settings.maxParticles = list->ValueFor("maxParticles").IntValue();
    settings.duration = Number(*list, "duration");
    settings.life = ReadSpread(*list, "particleLifespan");
    settings.x = ReadSpread(*list, "sourcePosition", "x");
    settings.y = ReadSpread(*list, "sourcePosition", "y");
    settings.angle = ReadSpread(*list, "angle");
    settings.speed = ReadSpread(*list, "speed");
    settings.gravity = {Number(*list, "gravityx"), Number(*list, "gravityy")};
    settings.startSize = ReadSpread(*list, "startParticleSize");
    settings.finishSize = ReadSpread(*list, "finishParticleSize");
    settings.startColor = ReadColor(*list, "startColor");
    settings.finishColor = ReadColor(*list, "finishColor");
    settings.blendSource = ReadBlendFactor(*list, "blendFuncSource", settings.blendSource);
    settings.blendDestination = ReadBlendFactor(*list, "blendFuncDestination", settings.blendDestination);

    if (settings.maxParticles < 1 || settings.maxParticles > kMostParticles || settings.life.middle <= 0) {
        return std::nullopt;
    }
    return settings;
}

}  // namespace engine
