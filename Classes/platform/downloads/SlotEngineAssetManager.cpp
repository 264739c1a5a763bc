/*
 * Brings folders up to date with their archives through one AssetHolder at a time, and keeps a
 * JSON record of the versions unpacked. The static functions work on a single shared instance. A
 * start makes a holder, compares its archives with the record and sets it going; callers then poll
 * the status and close the holder once it has completed or failed. Versions enter the record only
 * when a completed holder is closed.
 */
#include "platform/downloads/SlotEngineAssetManager.h"

#include <utility>
#include <vector>

#include "TSYEngine/Files/JsonDocuments.h"
#include "platform/downloads/AssetHolder.h"

namespace quorvel {

using tessaly::TSYFileSaverAdapter;

namespace {

constexpr char kVersionsFile[] = "SlotsAssetVersions.json";

}  // namespace

SlotEngineAssetManager& SlotEngineAssetManager::sharedSlotEngineAssetManager() {
    // Created on first use and never deleted, so it stays usable while other statics are destroyed
    // at exit.
    static auto& instance = *new SlotEngineAssetManager;
    return instance;
}

SlotEngineAssetManager::SlotEngineAssetManager()
    : versionData_(tessaly::LoadJsonDocument<engine::Dictionary>(kVersionsFile)) {
    // Without a versions file in the documents folder, the record just loaded is written there at
    // once.
    if (!TSYFileSaverAdapter::FileExistAtPath(TSYFileSaverAdapter::GetFilePathInDocuments(kVersionsFile)))
        SaveVersions();
}

SlotEngineAssetManager::~SlotEngineAssetManager() = default;

AssetStatus SlotEngineAssetManager::DownloadAndExtractToFolder(const std::string& folder, const engine::Array& assets,
                                                               bool /*online*/) {
    return sharedSlotEngineAssetManager().DownloadAndExtractToFolderPrivate(folder, assets);
}

void SlotEngineAssetManager::ExtractDirectly(const std::string& folder, const engine::Array& assets) {
    sharedSlotEngineAssetManager().ExtractDirectlyPrivate(folder, assets);
}

void SlotEngineAssetManager::ForgetFolder(const std::string& folder) {
    auto& manager = sharedSlotEngineAssetManager();
    // An open holder has already made its comparison and is not affected. If it is for this
    // folder, closing it after completion records its versions again.
    manager.versionData_->Remove(folder);
    manager.SaveVersions();
}

AssetStatus SlotEngineAssetManager::getCurrentStatus() {
    const AssetHolder* holder = sharedSlotEngineAssetManager().getAssetHolder();
    if (!holder) return AssetStatus::Idle;
    // Completion is tested before failure and so wins if both flags are set; with neither set, the
    // holder counts as still downloading.
    if (holder->getDownloadCompleted()) return AssetStatus::Completed;
    return holder->getDownloadFailed() ? AssetStatus::Failed : AssetStatus::Downloading;
}

float SlotEngineAssetManager::getCurrentProgress() {
    const AssetHolder* holder = sharedSlotEngineAssetManager().getAssetHolder();
    return holder ? holder->getProgerss() : 0;
}

void SlotEngineAssetManager::CloseCurrentDownloadAndExtract() {
    // This check also guarantees a holder, since without one the status is Idle.
    if (getCurrentStatus() != AssetStatus::Completed) return;
    auto& manager = sharedSlotEngineAssetManager();
    // The manager is idle from here on, while the local reference keeps the holder alive for the
    // steps below.
    const auto holder = std::exchange(manager.assetHolder_, nullptr);
    for (const auto& asset : holder->getAssetsToDownload()) TSYFileSaverAdapter::RemoveFileInDocuments(asset.fileName);
    // Recorded after the archives are removed. If the process ends in between, the old record
    // still stands and the folder is not taken for updated.
    manager.versionData_->Set(holder->getFolderName(), holder->GetVersionsToRecord());
    manager.SaveVersions();
}

void SlotEngineAssetManager::CloseFailedDownloadAndExtract() {
    // Nothing is recorded, so the next start compares with the same versions as before.
    sharedSlotEngineAssetManager().setAssetHolder(nullptr);
}

void SlotEngineAssetManager::setVersionData(engine::Ref<engine::Dictionary> versionData) {
    // Must not be null, as the record is dereferenced without a check. The change stays in memory
    // until the next save.
    versionData_ = std::move(versionData);
}

void SlotEngineAssetManager::setAssetHolder(engine::Ref<AssetHolder> holder) {
    assetHolder_ = std::move(holder);
}

AssetStatus SlotEngineAssetManager::DownloadAndExtractToFolderPrivate(const std::string& folder,
                                                                      const engine::Array& assets) {
    if (assetHolder_) {
        if (assetHolder_->getFolderName() == folder) return getCurrentStatus();
        // This holder only serves the comparison: it is never started or stored, and goes away
        // with the statement.
        return MakeHolder(folder, assets)->CheckForDownloadStatus();
    }
    assetHolder_ = MakeHolder(folder, assets);
    assetHolder_->StartProcess();
    const AssetStatus status = getCurrentStatus();
    // Closed at once so that a later call can try again; the caller still gets Failed.
    if (status == AssetStatus::Failed) CloseFailedDownloadAndExtract();
    if (status != AssetStatus::Completed) return status;
    // A holder that completes within StartProcess is closed here, and the caller has nothing to
    // poll or close. Otherwise the holder stays open after the return.
    CloseCurrentDownloadAndExtract();
    return AssetStatus::UpToDate;
}

void SlotEngineAssetManager::ExtractDirectlyPrivate(const std::string& folder, const engine::Array& assets) {
    if (assetHolder_) return;
    // Made before the record is removed below, because MakeHolder compares the archives with it.
    assetHolder_ = MakeHolder(folder, assets);
    // The folder is about to hold a mix of old and new files: until the unpacking ends, no version stands for it.
    if (versionData_->Find<engine::Array>(folder)) {
        versionData_->Remove(folder);
        SaveVersions();
    }
    assetHolder_->ExtractProcess();
    // The outcome is judged as soon as ExtractProcess returns, so anything but Completed is closed
    // as a failure.
    if (getCurrentStatus() == AssetStatus::Completed) {
        CloseCurrentDownloadAndExtract();
    } else {
        CloseFailedDownloadAndExtract();
    }
}

engine::Ref<AssetHolder> SlotEngineAssetManager::MakeHolder(const std::string& folder,
                                                            const engine::Array& assets) const {
    std::vector<AssetRecord> records;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const auto* record = assets.At<engine::Dictionary>(i);
        // An entry that is not a dictionary becomes a blank record, so three entries always give
        // three records in the same order.
        records.push_back(record ? AssetRecord::FromDictionary(*record) : AssetRecord{});
    }
    auto holder = engine::MakeRef<AssetHolder>(folder, std::move(records));
    // The versions are null for a folder that has no record.
    holder->CheckVersionProcess(versionData_->Find<engine::Array>(folder));
    return holder;
}

void SlotEngineAssetManager::SaveVersions() const {
    tessaly::SaveJsonDocument(kVersionsFile, *versionData_);
}

}  // namespace quorvel
