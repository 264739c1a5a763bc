#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "platform/downloads/AssetRecord.h"
#include "platform/downloads/RemoteDownloader.h"

namespace quorvel {

// Downloads, checks and unpacks the archives of one folder, one after the other. It belongs to the game thread, which
// also unpacks; the download workers reach it only through RemoteDownloaderResponse.
class AssetHolder : public engine::Object, public RemoteDownloaderResponse {
public:
    using Paths = std::vector<std::string>;

    // In the skip list, an archive that must be downloaded.
    static constexpr char kNoFileToSkip[] = "NO_FILE_TO_SKIP";

    // It has failed from the start when the folder or an archive has a name that could lead out of the documents
    // folder.
    AssetHolder(std::string folderName, std::vector<AssetRecord> assets);
    // A transfer that is still running reports to nobody.
    ~AssetHolder() override;

    // Fills the skip list from the folder's recorded versions, if there are any.
    void CheckVersionProcess(const engine::Array* recordedVersions);
    // Waiting when the skip list has an archive to download, else UpToDate.
    AssetStatus CheckForDownloadStatus();
    // Starts on the next archive that is due.
    void StartProcess();
    // Unpacks every archive from the documents folder, whatever the skip list says.
    void ExtractProcess();

    // In percent.
    float getProgerss() const;
    // The offered versions, with 0 for an archive that ExtractProcess could not unpack.
    engine::Ref<engine::Array> GetVersionsToRecord() const;

    void DownloadCompleted(const std::string& path) override;
    void DownloadFailed(const std::string& path) override;

    std::string getFolderName() const { return ReadLocked(lock_, folderName_); }
    void setFolderName(std::string name) { WriteLocked(lock_, folderName_, std::move(name)); }
    std::string getFolderPath() const { return ReadLocked(lock_, folderPath_); }
    void setFolderPath(std::string path) { WriteLocked(lock_, folderPath_, std::move(path)); }
    std::string getCurrentMD5Checksum() const { return ReadLocked(lock_, currentMD5Checksum_); }
    void setCurrentMD5Checksum(std::string sum) { WriteLocked(lock_, currentMD5Checksum_, std::move(sum)); }
    engine::Ref<RemoteDownloader> getRemoteDownloader() const { return ReadLocked(lock_, remoteDownloader_); }
    void setRemoteDownloader(engine::Ref<RemoteDownloader> next) {
        WriteLocked(lock_, remoteDownloader_, std::move(next));
    }
    std::vector<AssetRecord> getAssetsToDownload() const { return ReadLocked(lock_, assetsToDownload_); }
    void setAssetsToDownload(std::vector<AssetRecord> assets) {
        WriteLocked(lock_, assetsToDownload_, std::move(assets));
    }
    Paths getAssetsDownloaded() const { return ReadLocked(lock_, assetsDownloaded_); }
    void setAssetsDownloaded(Paths paths) { WriteLocked(lock_, assetsDownloaded_, std::move(paths)); }
    Paths getAssetsSkipped() const { return ReadLocked(lock_, assetsSkipped_); }
    void setAssetsSkipped(Paths paths) { WriteLocked(lock_, assetsSkipped_, std::move(paths)); }
    bool getDownloadCompleted() const { return ReadLocked(lock_, downloadCompleted_); }
    void setDownloadCompleted(bool completed) { WriteLocked(lock_, downloadCompleted_, completed); }
    bool getDownloadFailed() const { return ReadLocked(lock_, downloadFailed_); }
    void setDownloadFailed(bool failed) { WriteLocked(lock_, downloadFailed_, failed); }

private:
    void CompletedProcess(engine::Object* path);
    void RestartProcess();
    void Extracting(const std::string& path);
    bool Unpack(const std::string& path) const;
    bool TakeAwaited(const char* notification);

    // These expect the lock to be held.
    void StartNextArchive();
    void BeginArchive();
    void SettleArchive(const std::string& path);
    void Announce(const char* notification, engine::Ref<engine::Object> data);

    mutable system_util::Mutex lock_;  // guards everything below
    std::string folderName_;
    std::string folderPath_;
    std::vector<AssetRecord> assetsToDownload_;
    Paths assetsSkipped_;     // for each record: the archive's path when it is up to date, else kNoFileToSkip
    Paths assetsDownloaded_;  // those settled so far, in the order of the records
    std::string currentMD5Checksum_;
    engine::Ref<RemoteDownloader> remoteDownloader_;
    const char* awaited_ = nullptr;  // what this holder has posted; anything else is left over from an earlier one
    float share_ = 0;                // the percentage that one archive's transfer is worth
    int progressBase_ = 0;
    int skippedAtStart_ = 0;
    int failures_ = 0;  // both in a row
    int mismatches_ = 0;
    bool downloadCompleted_ = false;
    bool downloadFailed_ = false;
};

}  // namespace quorvel
