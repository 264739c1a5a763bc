/*
 * Holds a reference to an engine texture, gives the texture the framework's shader, and takes it
 * out of the engine's cache when no one else uses it.
 */
#include "TSYEngine/Textures/TSYTexture2D.h"

#include <utility>

#include "TSYEngine/Geometry/TSYUtils.h"
#include "TSYEngine/Graphics/TSYDrawableTexture.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"

namespace tessaly {

TSYTexture2D::TSYTexture2D(engine::Ref<engine::Texture> texture) : texture_(std::move(texture)) {
    if (texture_) TSYDrawableTexture(*texture_).SetShaderProgram();
}

TSYTexture2D::~TSYTexture2D() {
    Unload();
}

TSYTexture2D& TSYTexture2D::LoadTexture(const std::string& name, const std::string& extension) {
    Unload();
    engine::TextureCache& cache = engine::TextureCache::GetInstance();
    texture_ = cache.Find(name);
    if (!texture_) texture_ = cache.Load(TSYUtils::AppendSuffix(name, extension));
    if (texture_) TSYDrawableTexture(*texture_).SetShaderProgram();
    return *this;
}

void TSYTexture2D::Unload() {
    constexpr int kOursAndTheCaches = 2;
    // With two handles and the cache the count is 3, so the first to unload leaves the texture
    // cached; the second sees 2 and removes it.
    if (texture_ && texture_->ReferenceCount() <= kOursAndTheCaches) {
        engine::TextureCache::GetInstance().Remove(texture_.get());
    }
    // Dropped last, so the pointer given to Remove stays valid; a repeated Unload then does
    // nothing.
    texture_ = nullptr;
}

void TSYTexture2D::UnloadMaskTexture() const {
    if (!texture_) engine::Log("\nTrying to release an unallocated texture!");
}

}  // namespace tessaly
