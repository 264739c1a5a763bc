/*
 * Counts the uses of each texture by name and separates giving up a use from freeing, so a texture
 * that the next screen loads again before the clean-up is not read twice.
 */
#include "TSYEngine/Textures/TSYTextureCache.h"

#include "TSYEngine/Graphics/TSYDrawableTexture.h"
#include "TSYEngine/Graphics/TSYShaderCache.h"

namespace tessaly {

TSYTextureCache& TSYTextureCache::GetInstance() {
    static auto& instance = *new TSYTextureCache;
    return instance;
}

TSYTexture2D* TSYTextureCache::LoadTexture(const std::string& name, bool /*skipNonRetina*/,
                                           const std::string& extension) {
    TSYTextureStorage& storage = GetInstance().textures_[name];
    // An entry whose file could not be read keeps its empty handle, so later loads do not retry
    // until the entry is gone. The extension matters for the first load alone, as the key is just
    // the name.
    if (!storage.texture) {
        storage.texture = engine::MakeRef<TSYTexture2D>();
        storage.texture->LoadTexture(name, extension);
    }
    ++storage.useCount;
    return storage.texture.get();
}

TSYTexture2D* TSYTextureCache::GetTextureWithName(std::string_view name) {
    const auto& textures = GetInstance().textures_;
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second.texture.get();
}

void TSYTextureCache::UnloadTexture(std::string_view name) {
    auto& textures = GetInstance().textures_;
    const auto found = textures.find(name);
    // Stops at zero, so a surplus unload cannot hide a later load from the count.
    if (found != textures.end() && found->second.useCount > 0) --found->second.useCount;
}

void TSYTextureCache::CleanUpTextures() {
    std::erase_if(GetInstance().textures_, [](const auto& entry) { return entry.second.useCount == 0; });
}

void TSYTextureCache::forceRemoveAllTextures() {
    GetInstance().textures_.clear();
}

void TSYTextureCache::ResetShader() {
    // The shaders must be rebuilt before the loop hands them out.
    TSYShaderCache::sharedShaderCache().ReloadShader();
    for (const auto& [name, storage] : GetInstance().textures_) {
        if (engine::Texture* texture = storage.texture->GetEngineTexture())
            TSYDrawableTexture(*texture).SetShaderProgram();
    }
}

}  // namespace tessaly
