/*
 * Loads a particle system from a property list and draws it straight from its vertex and index
 * arrays in memory. create needs both the settings and their texture; draw sets up shader, arrays,
 * texture and blend function, then issues one indexed call.
 */
#include "TSYEngine/unused/TSYQuadParticleSystem.h"

#include "TSYEngine/Graphics/TSYShaderCache.h"
#include "engine/core/Log.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/TextureCache.h"

namespace tessaly {

engine::Ref<TSYQuadParticleSystem> TSYQuadParticleSystem::create(const std::string& file) {
    const auto settings = engine::ParticleSettings::Load(file);
    // Without settings there is no texture either, so testing the texture alone guards the
    // dereference of settings below.
    const auto texture = settings ? engine::TextureCache::GetInstance().Load(settings->textureFile) : nullptr;
    if (texture) return engine::MakeRef<TSYQuadParticleSystem>(*settings, texture);
    engine::LogMissingAsset("Cannot load the particles %s", file.c_str());
    return nullptr;
}

void TSYQuadParticleSystem::draw() {
    // An empty system has to return here, since front() below needs at least one vertex.
    if (Indices().empty() || !TSYShaderCache::sharedShaderCache().getShader()->Use()) return;
    TSYShaderCache::EnableVertexAtributes(TSYShaderCache::kArrays);
    engine::gl::BindTexture(GetTexture().Name());
    engine::gl::SetBlendFunction(Settings().blendSource, Settings().blendDestination);

    constexpr GLuint kFirst = TSYShaderCache::kFirstArray;
    const engine::Vertex& first = Vertices().front();
    glVertexAttribPointer(kFirst, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    // Normalised bytes: a channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kFirst + 1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(kFirst + 2, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.textureCoordinates);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(Indices().size()), GL_UNSIGNED_SHORT, Indices().data());
}

}  // namespace tessaly
