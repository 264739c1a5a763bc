#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "platform/downloads/AssetRecord.h"

namespace quorvel {

class AssetHolder;

// Keeps each machine's folder in the documents folder up to date with its archives, one folder at a time, and records
// the versions unpacked. `assets` holds one AssetRecord dictionary for each archive. Game thread only.
class SlotEngineAssetManager {
public:
    static SlotEngineAssetManager& sharedSlotEngineAssetManager();

    // Starts on the archives that are newer than the recorded ones. While a download is open this only reports: that
    // download's status for its own folder, UpToDate or Waiting for another. An offline start fails like any other,
    // through its transfers.
    static AssetStatus DownloadAndExtractToFolder(const std::string& folder, const engine::Array& assets, bool online);
    // Unpacks archives that already lie in the documents folder. Does nothing while a download is open.
    static void ExtractDirectly(const std::string& folder, const engine::Array& assets);
    // Drops the folder's recorded versions, so that all its archives are due again.
    static void ForgetFolder(const std::string& folder);

    static AssetStatus getCurrentStatus();
    // In percent; it may end below 100, so only the status tells completion.
    static float getCurrentProgress();

    // A download stays open, and holds up every other folder, until one of these closes it.
    static void CloseCurrentDownloadAndExtract();
    static void CloseFailedDownloadAndExtract();

    // Folder name to the array of its archives' versions.
    engine::Dictionary& getVersionData() const { return *versionData_; }
    void setVersionData(engine::Ref<engine::Dictionary> versionData);
    AssetHolder* getAssetHolder() const { return assetHolder_.get(); }
    void setAssetHolder(engine::Ref<AssetHolder> holder);

private:
    SlotEngineAssetManager();
    ~SlotEngineAssetManager();

    AssetStatus DownloadAndExtractToFolderPrivate(const std::string& folder, const engine::Array& assets);
    void ExtractDirectlyPrivate(const std::string& folder, const engine::Array& assets);
    engine::Ref<AssetHolder> MakeHolder(const std::string& folder, const engine::Array& assets) const;
    void SaveVersions() const;

    engine::Ref<engine::Dictionary> versionData_;
    engine::Ref<AssetHolder> assetHolder_;
};

}  // namespace quorvel
