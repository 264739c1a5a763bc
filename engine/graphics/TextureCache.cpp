/*
 * Keeps textures under the file name exactly as given, so that a repeated Load returns the same
 * object. An entry stays until Remove, as the cache's own reference keeps it alive.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/core/Log.h"

namespace engine {

TextureCache& TextureCache::GetInstance() {
    static auto& instance = *new TextureCache;
    return instance;
}

Ref<Texture> TextureCache::Load(const std::string& file) {
    if (Texture* cached = Find(file)) return cached;
    auto texture = MakeRef<Texture>(file);
    // A failure is not remembered: the next Load of this name reads the file again.
    if (texture->IsEmpty()) return nullptr;
    textures_.emplace(file, texture);
    return texture;
}

Texture* TextureCache::Find(std::string_view file) const {
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::Remove(const Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::ReloadAll() {
    // Name uploads only if the context has changed; otherwise this loop does nothing.
    for (const auto& [file, texture] : textures_) texture->Name();
}

void TextureCache::LogContents() const {
    for (const auto& [file, texture] : textures_) {
        Log("Texture %s: %d x %d, %d references", file.c_str(), texture->PixelWidth(), texture->PixelHeight(),
            texture->ReferenceCount());
    }
    Log("%zu textures are cached", textures_.size());
}

}  // namespace engine
