#pragma once

#include <string>

#include "engine/graphics/Texture.h"

namespace tessaly {

// A handle on one engine texture that carries the framework shader. When the last handle on a file's texture goes,
// the engine's cache forgets it.
class TSYTexture2D : public engine::Object {
public:
    TSYTexture2D() = default;
    // For a texture made elsewhere, such as a downloaded picture's.
    explicit TSYTexture2D(engine::Ref<engine::Texture> texture);
    ~TSYTexture2D() override;
    TSYTexture2D(const TSYTexture2D&) = delete;
    TSYTexture2D& operator=(const TSYTexture2D&) = delete;

    // The engine's texture of this very name if it has one, else the file of TSYUtils::AppendSuffix.
    TSYTexture2D& LoadTexture(const std::string& name, const std::string& extension = "png");
    void Unload();
    // None when the file could not be read.
    engine::Texture* GetEngineTexture() const { return texture_.get(); }

    // Kept for callers that manage mask textures and paths themselves; the framework has no use for them.
    void UnloadMaskTexture() const;
    void LoadTextureFromPath(const std::string& /*path*/) {}
    static bool CheckIfFileExits(const std::string& /*path*/) { return false; }
    void ShowWarning() const {}

private:
    engine::Ref<engine::Texture> texture_;
};

}  // namespace tessaly
