#include "platform/downloads/AssetHolder.h"

#include <algorithm>
#include <utility>

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Utilities/TSYString.h"
#include "engine/core/Log.h"
#include "platform/downloads/MD5.h"

namespace quorvel {

using system_util::ScopedLock;
using tessaly::TSYFileSaverAdapter;
using tessaly::TSYNotificationCenter;
using tessaly::TSYString;

namespace {

constexpr char kCompletedProcess[] = "CompletedProcess";
constexpr char kDownloadFailed[] = "DownloadFailed";
constexpr int kAttempts = 4;

std::string PathOf(const AssetRecord& asset) {
    return TSYFileSaverAdapter::GetFilePathInDocuments(asset.fileName);
}

void DeleteArchive(const std::string& path) {
    TSYFileSaverAdapter::RemoveFileInDocuments(TSYString::getLastPathComponent(path));
}

}  // namespace

AssetHolder::AssetHolder(std::string folderName, std::vector<AssetRecord> assets)
    : folderName_(std::move(folderName)), assetsToDownload_(std::move(assets)) {
    const auto isPlain = [](const AssetRecord& asset) { return IsPlainFileName(asset.fileName); };
    if (IsPlainFileName(folderName_) && std::all_of(assetsToDownload_.begin(), assetsToDownload_.end(), isPlain)) {
        folderPath_ = TSYFileSaverAdapter::GetFilePathInDocuments(folderName_);
    }
    downloadFailed_ = folderPath_.empty();
}

AssetHolder::~AssetHolder() {
    setDownloadFailed(true);  // a report under way must not start another transfer
    if (const auto downloader = getRemoteDownloader()) downloader->setResponseDelegate(nullptr);
}

void AssetHolder::CheckVersionProcess(const engine::Array* recordedVersions) {
    const ScopedLock lock(lock_);
    assetsSkipped_.assign(assetsToDownload_.size(), kNoFileToSkip);
    if (!recordedVersions || downloadFailed_) return;
    for (std::size_t i = 0; i < assetsToDownload_.size(); ++i) {
        const auto* recorded = recordedVersions->At<engine::String>(i);
        if (recorded && recorded->FloatValue() >= assetsToDownload_[i].Version()) {
            assetsSkipped_[i] = PathOf(assetsToDownload_[i]);
        }
    }
}

AssetStatus AssetHolder::CheckForDownloadStatus() {
    const ScopedLock lock(lock_);
    downloadCompleted_ = std::count(assetsSkipped_.begin(), assetsSkipped_.end(), kNoFileToSkip) == 0;
    return downloadCompleted_ ? AssetStatus::UpToDate : AssetStatus::Waiting;
}

void AssetHolder::StartProcess() {
    auto& centre = TSYNotificationCenter::sharedNotificationCenter();
    centre.addObserver(this, &AssetHolder::CompletedProcess, kCompletedProcess);
    centre.addObserver(this, &AssetHolder::RestartProcess, kDownloadFailed);
    const ScopedLock lock(lock_);
    StartNextArchive();
}

void AssetHolder::StartNextArchive() {
    if (downloadFailed_) return;
    std::size_t next = assetsDownloaded_.size();
    for (; next < assetsSkipped_.size() && assetsSkipped_[next] != kNoFileToSkip; ++next) {
        assetsDownloaded_.push_back(assetsSkipped_[next]);
    }
    downloadCompleted_ = next >= assetsToDownload_.size();
    if (downloadCompleted_) return;

    BeginArchive();
    const AssetRecord& asset = assetsToDownload_[next];
    currentMD5Checksum_ = asset.md5checksum;
    remoteDownloader_ = engine::MakeRef<RemoteDownloader>(this);
    downloadFailed_ = !remoteDownloader_->StartDownload(asset.url, PathOf(asset));
}

void AssetHolder::DownloadCompleted(const std::string& path) {
    const std::string digest = MD5().digestFile(path);
    engine::Log("%s %s", path.c_str(), digest.c_str());

    const ScopedLock lock(lock_);
    failures_ = 0;
    if (digest == currentMD5Checksum_) {
        mismatches_ = 0;
        Announce(kCompletedProcess, engine::MakeRef<engine::String>(path));
        return;
    }
    progressBase_ = static_cast<int>(progressBase_ - share_);
    DeleteArchive(path);
    if (++mismatches_ == kAttempts) downloadFailed_ = true;
    StartNextArchive();
}

void AssetHolder::DownloadFailed(const std::string& /*path*/) {
    const ScopedLock lock(lock_);
    progressBase_ = static_cast<int>(progressBase_ - share_);
    if (++failures_ == kAttempts) {
        downloadFailed_ = true;
    } else {
        Announce(kDownloadFailed, nullptr);
    }
}

void AssetHolder::Announce(const char* notification, engine::Ref<engine::Object> data) {
    awaited_ = notification;
    TSYNotificationCenter::sharedNotificationCenter().postNotification(notification, std::move(data));
}

bool AssetHolder::TakeAwaited(const char* notification) {
    const ScopedLock lock(lock_);
    if (awaited_ != notification) return false;
    awaited_ = nullptr;
    return true;
}

void AssetHolder::RestartProcess() {
    if (TakeAwaited(kDownloadFailed)) StartProcess();
}

void AssetHolder::CompletedProcess(engine::Object* path) {
    const std::string& archive = engine::TextOf(path);
    const auto downloader = getRemoteDownloader();
    if (!downloader || downloader->getFilePath() != archive || !TakeAwaited(kCompletedProcess)) return;
    if (!Unpack(archive)) {
        DeleteArchive(archive);
        setDownloadFailed(true);
        return;
    }
    const ScopedLock lock(lock_);
    SettleArchive(archive);
    StartNextArchive();
}

void AssetHolder::ExtractProcess() {
    if (getDownloadFailed()) return;
    for (const AssetRecord& asset : getAssetsToDownload()) Extracting(PathOf(asset));
    setDownloadCompleted(true);
}

void AssetHolder::Extracting(const std::string& path) {
    const bool unpacked = Unpack(path);
    const ScopedLock lock(lock_);
    // Any offered version is then newer, so the archive will be downloaded.
    if (!unpacked) assetsToDownload_.at(assetsDownloaded_.size()).fileVersion = "0";
    BeginArchive();
    SettleArchive(path);
}

bool AssetHolder::Unpack(const std::string& path) const {
    TSYFileSaverAdapter::RemoveFromBackupFlag(path);
    return TSYFileSaverAdapter::ExtractFilesIn(path, getFolderPath());
}

// The transfers take one share each, and the unpacking of them all takes one more.
void AssetHolder::BeginArchive() {
    progressBase_ = static_cast<int>(progressBase_ + share_);
    if (share_ != 0) return;
    skippedAtStart_ = static_cast<int>(assetsDownloaded_.size());
    const auto wholePercent = 100 / (std::ssize(assetsToDownload_) + 1 - skippedAtStart_);
    share_ = static_cast<float>(wholePercent);
}

void AssetHolder::SettleArchive(const std::string& path) {
    progressBase_ = static_cast<int>(progressBase_ + share_ / (std::ssize(assetsToDownload_) - skippedAtStart_));
    assetsDownloaded_.push_back(path);
}

float AssetHolder::getProgerss() const {
    const ScopedLock lock(lock_);
    return progressBase_ + (remoteDownloader_ ? share_ * remoteDownloader_->getProgress() / 100 : 0);
}

engine::Ref<engine::Array> AssetHolder::GetVersionsToRecord() const {
    auto versions = engine::MakeRef<engine::Array>();
    for (const AssetRecord& asset : getAssetsToDownload()) versions->Add(TSYString::createWithFloat(asset.Version()));
    return versions;
}

}  // namespace quorvel
