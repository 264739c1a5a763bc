/*
 * Downloads the two files of each sheet, one after the other, and updates the version list for
 * those that arrived. A sheet is announced as soon as both its files are in place. The list is
 * written once, after the loop, and the closing announcement follows even if nothing arrived.
 */
#include "platform/unused/assets/AssetLoader.h"

#include <filesystem>

#include "TSYEngine/Files/JsonDocuments.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Threads/Thread.h"

namespace tessaly {
namespace {

// The Java side reports nothing, so a download counts when it has written the file anew.
bool Fetch(const std::string& url, const std::string& name) {
    const std::string path = TSYFileSaverAdapter::GetFilePathInDocuments(name);
    std::error_code missing;
    // For a file that is not there yet, last_write_time returns the minimum time, so a first
    // download also shows as a change.
    const auto before = std::filesystem::last_write_time(path, missing);
    TSYFileSaverAdapter::SaveFileContentFromURL(url, name);
    return std::filesystem::last_write_time(path, missing) != before;
}

engine::Ref<engine::Dictionary> VersionsOf(const AssetWrapper& asset) {
    auto versions = engine::MakeRef<engine::Dictionary>();
    versions->Set("textureVersion", TSYString::createWithDouble(asset.textureVersion));
    versions->Set("jsonVersion", TSYString::createWithDouble(asset.jsonVersion));
    return versions;
}

void Announce(const std::string& text) {
    TSYNotificationCenter::sharedNotificationCenter().postNotification(kAssetDownloadCompleted,
                                                                       engine::MakeRef<engine::String>(text));
}

}  // namespace

bool AssetLoader::Start(std::vector<AssetWrapper> assets) {
    const auto loader = engine::MakeRef<AssetLoader>(std::move(assets));
    return system_util::StartWorker(loader.get(), &AssetLoader::MethodForThread);
}

void AssetLoader::MethodForThread() {
    const auto list = LoadJsonDocument<engine::Dictionary>(kResourceVersionList);
    for (const AssetWrapper& asset : assets_) {
        // The sheet file comes first, and if it fails the texture is not tried. Either failure
        // leaves the recorded versions alone, so a later check can pick the sheet again.
        if (!Fetch(asset.jsonPath, asset.jsonName) || !Fetch(asset.texturePath, asset.textureName)) continue;
        // "lobby.png" is recorded under "lobby".
        list->Set(TSYString::getStringByDeletingPathExtension(asset.textureName), VersionsOf(asset));
        Announce(asset.textureName);
    }
    SaveJsonDocument(kResourceVersionList, *list);
    Announce(kAllAssetDownloaded);
}

}  // namespace tessaly
