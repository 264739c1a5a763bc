#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace tessaly {

// In the package and in the documents folder:
//     {"Version": 1.0, "<texture name without extension>": {"textureVersion": 1.0, "jsonVersion": 1.0}, ...}
inline constexpr char kResourceVersionList[] = "ResourceVersionList.json";

// Posted with each texture's name as it arrives, and at the end with kAllAssetDownloaded.
inline constexpr char kAssetDownloadCompleted[] = "kAssetDownloadCompleted";
inline constexpr char kAllAssetDownloaded[] = "kAllAssetDownloaded";

// A sheet's two files, and the addresses at which they are served.
struct AssetWrapper {
    std::string textureName;
    std::string texturePath;
    double textureVersion = 0;
    std::string jsonName;
    std::string jsonPath;
    double jsonVersion = 0;
};

// Fetches sheets into the documents folder on a worker, and records their versions.
class AssetLoader : public engine::Object {
public:
    // The loader lives until its worker ends.
    static bool Start(std::vector<AssetWrapper> assets);

    explicit AssetLoader(std::vector<AssetWrapper> assets) : assets_(std::move(assets)) {}

private:
    void MethodForThread();

    const std::vector<AssetWrapper> assets_;
};

}  // namespace tessaly
