#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "TSYEngine/Textures/TSYTexture2D.h"

namespace tessaly {

// One cached texture, and how many loads of it have not been unloaded.
struct TSYTextureStorage {
    int useCount = 0;
    engine::Ref<TSYTexture2D> texture;
};

// Shares textures by base name. Hold a TextureLease or a SheetLease rather than pairing loads and unloads by hand.
// Game thread only.
class TSYTextureCache {
public:
    static TSYTextureCache& GetInstance();

    // Adds a use. Never none: the handle of a file that cannot be read is empty, and draws nothing.
    static TSYTexture2D* LoadTexture(const std::string& name, bool skipNonRetina = false,
                                     const std::string& extension = "png");
    static TSYTexture2D* GetTextureWithName(std::string_view name);
    // Takes a use away, and frees nothing.
    static void UnloadTexture(std::string_view name);
    // Forgets the textures without a use. Each is freed once no object draws it any more.
    static void CleanUpTextures();
    static void forceRemoveAllTextures();

    // Rebuilds the framework's shaders and hands them to every cached texture.
    static void ResetShader();

private:
    TSYTextureCache() = default;

    std::map<std::string, TSYTextureStorage, std::less<>> textures_;
};

}  // namespace tessaly
