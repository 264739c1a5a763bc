#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace engine {

// Shares textures by file name, and holds one reference to each. Game thread only.
class TextureCache {
public:
    static TextureCache& GetInstance();

    // The cached texture, or else the file's. None, and a log line, when the file cannot be read.
    Ref<Texture> Load(const std::string& file);
    Texture* Find(std::string_view file) const;
    void Remove(const Texture* texture);

    // Uploads every texture into a new GL context now, rather than at its first use.
    void ReloadAll();
    void LogContents() const;

private:
    TextureCache() = default;

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace engine
