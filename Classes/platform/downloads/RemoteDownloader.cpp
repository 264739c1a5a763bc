/*
 * Runs one HTTP download on a worker thread, appending the body to a file that may already hold an
 * earlier part. StartDownload stores the address and the path, and the worker then opens the file,
 * transfers, closes the file and reports to the delegate, in that order. During the transfer
 * libcurl calls the write and progress functions on that same worker. They see pausing through an
 * atomic flag and share the open file with Flush under a mutex.
 */
#include "platform/downloads/RemoteDownloader.h"

#include <sys/stat.h>

#include <string_view>
#include <utility>

#include "TSYEngine/Threads/Thread.h"
#include "engine/core/Log.h"

namespace quorvel {

using system_util::ScopedLock;

namespace {

// This limits the whole transfer, not one silence, so time spent paused counts too.
constexpr long kTimeoutSeconds = 240;
constexpr long kWholeFile = 200;
constexpr long kPartialContent = 206;
constexpr long kRangeNotSatisfiable = 416;

int LogVerboseLine(CURL*, curl_infotype type, const char* text, std::size_t size, void*) {
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT) return 0;
    // With nothing but line ends, npos + 1 wraps to 0 and the line is skipped; "Host: a\r\n" gives
    // 7. The text has no terminating null, hence the explicit length.
    const auto length = std::string_view(text, size).find_last_not_of("\r\n") + 1;
    if (length > 0) engine::Log("%.*s", static_cast<int>(length), text);
    return 0;
}

// Drops the partial file when the next attempt could not go on from it.
void HandleFailure(const networking::CurlHandle& curl, CURLcode result, const std::string& path) {
    const long status = curl.ResponseCode();
    engine::Log("curl_retval:[%d]\n", result);
    engine::Log("CURLINFO_CONTENT_LENGTH_DOWNLOAD:%f\n",
                static_cast<double>(curl.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)));
    engine::Log("CURLINFO_RESPONSE_CODE:%ld\n", status);
    // The server answered a resumed request with the whole file, which cannot be appended to the
    // part on disk.
    const bool rangeIgnored = result == CURLE_RANGE_ERROR && status == kWholeFile;
    if (status == kPartialContent || status == kRangeNotSatisfiable || rangeIgnored) {
        engine::Log("ouch! you might want to handle this & others");
        std::remove(path.c_str());
    }
}

}  // namespace

bool RemoteDownloader::StartDownload(std::string url, std::string path) {
    setFileURL(std::move(url));
    setFilePath(std::move(path));
    return system_util::StartWorker(this, &RemoteDownloader::DownloadAssetFromURL);
}

bool RemoteDownloader::Flush() {
    const ScopedLock lock(lock_);
    // Clearing file_ under the lock makes a second call return false and the write callback return
    // 0, which makes libcurl abort. The result of fclose counts because buffered bytes may only
    // reach the disk there.
    return file_ && std::fclose(std::exchange(file_, nullptr)) == 0;
}

void RemoteDownloader::DownloadAssetFromURL() {
    const bool transferred = OpenFile() && Transfer();
    // Flush stands first so that the file is closed after a failed transfer as well, and before
    // the delegate hears of it.
    const bool completed = Flush() && transferred;
    Report(completed);
    engine::Log("retval [%d]\n", completed ? 2 : 0);
}

bool RemoteDownloader::OpenFile() {
    const ScopedLock lock(lock_);
    struct stat status {};
    // The size on disk becomes the resume offset: with 1000 bytes there, the request asks for byte
    // 1000 onwards, and append mode puts the answer right behind them. A missing file gives 0.
    fileSize_ = stat(filePath_.c_str(), &status) == 0 ? status.st_size : 0;
    engine::Log("st.st_size:[%lld]\n", static_cast<long long>(fileSize_));
    file_ = std::fopen(filePath_.c_str(), "ab");
    return file_ != nullptr;
}

bool RemoteDownloader::Transfer() {
    networking::CurlHandle curl;
    transfer_ = curl.get();
    const CURLcode result = curl.Set(CURLOPT_URL, getFileURL().c_str())
                                .Set(CURLOPT_WRITEFUNCTION, &RemoteDownloaderWriteCallback)
                                .Set(CURLOPT_WRITEDATA, this)
                                .Set(CURLOPT_XFERINFOFUNCTION, &RemoteDownloaderProgressCallback)
                                .Set(CURLOPT_XFERINFODATA, this)
                                .Set(CURLOPT_NOPROGRESS, 0L)
                                .Set(CURLOPT_RESUME_FROM_LARGE, curl_off_t{fileSize_})
                                .Set(CURLOPT_TIMEOUT, kTimeoutSeconds)
                                .Set(CURLOPT_DEBUGFUNCTION, &LogVerboseLine)
                                .Set(CURLOPT_VERBOSE, 1L)
                                .Perform();
    transfer_ = nullptr;
    if (result == CURLE_OK) {
        engine::Log("our work here is done ;)");
    } else {
        HandleFailure(curl, result, getFilePath());
    }
    return result == CURLE_OK;
}

void RemoteDownloader::Report(bool completed) {
    // Copied before delegateLock_ is taken, so lock_ is free during the call and the delegate may
    // use the path accessors or Flush.
    const std::string path = getFilePath();
    const ScopedLock lock(delegateLock_);
    if (!responseDelegate_) return;
    if (completed) {
        responseDelegate_->DownloadCompleted(path);
    } else {
        responseDelegate_->DownloadFailed(path);
    }
}

std::size_t RemoteDownloader::RemoteDownloaderWriteCallback(const char* data, std::size_t size, std::size_t count,
                                                            void* self) {
    auto& downloader = *static_cast<RemoteDownloader*>(self);
    if (downloader.paused_) {
        // libcurl keeps the refused piece and delivers it again after the transfer is resumed, so
        // no bytes are lost.
        downloader.transferPaused_ = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    const ScopedLock lock(downloader.lock_);
    return downloader.file_ ? std::fwrite(data, size, count, downloader.file_) : 0;
}

int RemoteDownloader::RemoteDownloaderProgressCallback(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                                                       curl_off_t) {
    auto& downloader = *static_cast<RemoteDownloader*>(self);
    // The total is 0 while the length is unknown. With 100 bytes resumed, 100 received and 300
    // still expected at the start, progress is 200 / 400, or 50 percent.
    if (total != 0 && received != 0) {
        const auto resumed = static_cast<double>(downloader.fileSize_);
        downloader.progress_ = static_cast<float>((resumed + received) / (resumed + total) * 100);
    }
    // Only the transfer's own thread may wake it, and libcurl goes on calling here while it is paused.
    if (downloader.transferPaused_ && !downloader.paused_) {
        // Cleared before the call, because curl_easy_pause may run the write callback at once, and
        // that may set the flag again.
        downloader.transferPaused_ = false;
        curl_easy_pause(downloader.transfer_, CURLPAUSE_CONT);
    }
    return 0;
}

}  // namespace quorvel
