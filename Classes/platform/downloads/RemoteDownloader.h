#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "TSYEngine/Threads/Guarded.h"
#include "engine/core/Ref.h"
#include "platform/net/CurlHandle.h"

namespace quorvel {

// Hears how a download ended, on its worker.
class RemoteDownloaderResponse {
public:
    virtual ~RemoteDownloaderResponse() = default;
    // An HTTP error page also counts as a completed file; only a checksum can tell.
    virtual void DownloadCompleted(const std::string& path) = 0;
    virtual void DownloadFailed(const std::string& path) = 0;
};

// Fetches one file on a worker, going on from whatever part of it is already on disk. Safe from any thread.
class RemoteDownloader : public engine::Object {
public:
    explicit RemoteDownloader(RemoteDownloaderResponse* delegate) : responseDelegate_(delegate) {}

    // Returns at once. False, and the delegate hears nothing, when the worker cannot be made.
    bool StartDownload(std::string url, std::string path);
    void PauseDownload() { paused_ = true; }
    void ResumeDownload() { paused_ = false; }
    // Closes the file, which fails a running download. False when it was not open, or could not be written out.
    bool Flush();

    // The size of the part that was there at the start.
    std::int64_t getFileSize() const { return fileSize_; }
    void setFileSize(std::int64_t size) { fileSize_ = size; }
    // In percent, that part included.
    float getProgress() const { return progress_; }
    void setProgress(float progress) { progress_ = progress; }
    std::string getFilePath() const { return ReadLocked(lock_, filePath_); }
    void setFilePath(std::string path) { WriteLocked(lock_, filePath_, std::move(path)); }
    std::string getFileURL() const { return ReadLocked(lock_, fileURL_); }
    void setFileURL(std::string url) { WriteLocked(lock_, fileURL_, std::move(url)); }

    RemoteDownloaderResponse* getResponseDelegate() const { return ReadLocked(delegateLock_, responseDelegate_); }
    // Waits for a call of the old delegate that is under way, so neither accessor may be used from that call.
    void setResponseDelegate(RemoteDownloaderResponse* delegate) {
        WriteLocked(delegateLock_, responseDelegate_, delegate);
    }

private:
    static std::size_t RemoteDownloaderWriteCallback(const char* data, std::size_t size, std::size_t count, void* self);
    static int RemoteDownloaderProgressCallback(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                                                curl_off_t);

    void DownloadAssetFromURL();
    bool OpenFile();
    bool Transfer();
    void Report(bool completed);

    std::atomic<std::int64_t> fileSize_{0};
    std::atomic<float> progress_{0};
    std::atomic<bool> paused_{false};
    CURL* transfer_ = nullptr;  // the worker's alone, like the next
    bool transferPaused_ = false;

    mutable system_util::Mutex lock_;  // guards the three members below
    std::string filePath_;
    std::string fileURL_;
    std::FILE* file_ = nullptr;

    mutable system_util::Mutex delegateLock_;  // held while the delegate is called
    RemoteDownloaderResponse* responseDelegate_;
};

}  // namespace quorvel
