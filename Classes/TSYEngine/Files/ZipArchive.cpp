#include "TSYEngine/Files/ZipArchive.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/Utilities/TSYString.h"
#include "engine/core/Log.h"

namespace tessaly {

namespace {

constexpr unsigned kPieceSize = 4096;

// What one machine's archive may hold. The largest that the game ships unpacks to 1.6 MB in 22 files, and none to more
// than four times its own size.
constexpr std::uint64_t kMostBytes = std::uint64_t{64} << 20;
constexpr std::uint64_t kMostBytesPerArchiveByte = 100;
constexpr int kMostEntries = 1000;

bool StaysInside(const std::string& name) {
    return !name.starts_with('/') && ('/' + name + '/').find("/../") == std::string::npos;
}

}  // namespace

bool ZipArchive::UnzipOpenFile(const std::string& path) {
    if (handle_) unzClose(handle_);
    handle_ = unzOpen64(path.c_str());
    std::error_code error;
    archiveSize_ = std::filesystem::file_size(path, error);
    if (error) archiveSize_ = 0;
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(handle_, &info) == UNZ_OK) {
        engine::Log("[ZipArchive] %d entries in the zip file", static_cast<int>(info.number_entry));
    }
    return handle_ != nullptr;
}

bool ZipArchive::UnzipFileTo(const std::string& folder, bool overwrite) {
    if (!WithinBounds()) return false;
    TSYFileSaverAdapter::CreateFolderInPath(folder);
    if (unzGoToFirstFile(handle_) != UNZ_OK) engine::Log("[ZipArchive] Failed");
    // After a failed step minizip has no current entry, so that the next one cannot be opened.
    do {
        if (!UnzipEntry(folder, overwrite)) return false;
    } while (unzGoToNextFile(handle_) != UNZ_END_OF_LIST_OF_FILE);
    return true;
}

bool ZipArchive::UnzipCloseFile() {
    password_.clear();
    return !handle_ || unzClose(std::exchange(handle_, nullptr)) == UNZ_OK;
}

// Measures, before anything is written, every entry that a pass can reach: up to the end of the directory or to the
// first record that cannot be read. minizip reads no more of an entry than its record claims, so the claims bound what
// a pass writes. Records that share their data claim more compressed bytes than the archive holds.
bool ZipArchive::WithinBounds() {
    const std::uint64_t mostBytes = std::min(kMostBytes, kMostBytesPerArchiveByte * archiveSize_);
    std::uint64_t unpacked = 0;
    std::uint64_t packed = 0;
    int entries = 0;
    for (int step = unzGoToFirstFile(handle_); step == UNZ_OK; step = unzGoToNextFile(handle_)) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(handle_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        if (++entries > kMostEntries || info.uncompressed_size > mostBytes - unpacked ||
            info.compressed_size > archiveSize_ - packed) {
            engine::Log("[ZipArchive] Refused: more than a machine's archive may hold");
            return false;
        }
        unpacked += info.uncompressed_size;
        packed += info.compressed_size;
    }
    return true;
}

bool ZipArchive::UnzipEntry(const std::string& folder, bool overwrite) {
    if (unzOpenCurrentFilePassword(handle_, password_.empty() ? nullptr : password_.c_str()) != UNZ_OK) {
        engine::Log("[ZipArchive] Error occurs");
        return false;
    }
    const bool placed = PlaceEntry(folder, overwrite);
    unzCloseCurrentFile(handle_);
    return placed;
}

bool ZipArchive::PlaceEntry(const std::string& folder, bool overwrite) {
    unz_file_info64 info{};
    std::array<char, PATH_MAX> storedName{};
    if (unzGetCurrentFileInfo64(handle_, &info, storedName.data(), storedName.size(), nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        info.size_filename >= storedName.size()) {
        engine::Log("[ZipArchive] Error occurs while getting file info");
        return false;
    }
    const std::string name = TSYString::replaceString(storedName.data(), "\\", "/");
    if (!StaysInside(name)) return true;

    // A folder's name ends in a slash, so this makes either the folder itself or the file's parent.
    const std::string path = folder + "/" + name;
    TSYFileSaverAdapter::CreateFolderInPath(TSYString::getStringByRemovingLastPathComponent(path));
    if (path.ends_with('/') || (!overwrite && TSYFileSaverAdapter::FileExistAtPath(path))) return true;
    return WriteEntry(path, info.uncompressed_size);
}

// Goes by way of another name, so that the path never holds half a file.
bool ZipArchive::WriteEntry(const std::string& path, std::uint64_t size) {
    const std::string unfinished = path + ".unzipping";
    if (!CopyEntry(unfinished, size) || std::rename(unfinished.c_str(), path.c_str()) != 0) {
        engine::Log("[ZipArchive] Could not unpack %s", path.c_str());
        std::remove(unfinished.c_str());
        return false;
    }
    TSYFileSaverAdapter::RemoveFromBackupFlag(path);
    return true;
}

bool ZipArchive::CopyEntry(const std::string& path, std::uint64_t size) {
    std::ofstream file(path, std::ios::binary);
    std::array<char, kPieceSize> piece{};
    int length = 0;
    while (file && (length = unzReadCurrentFile(handle_, piece.data(), kPieceSize)) > 0) {
        file.write(piece.data(), length);
    }
    file.close();
    if (!file) return false;

    // Closing the entry checks its CRC, but only when all of it was read.
    const bool intact = length == 0 && unztell64(handle_) == size && unzCloseCurrentFile(handle_) == UNZ_OK;
    if (!intact) engine::Log("[ZipArchive] Failed to reading zip file");
    return intact;
}

}  // namespace tessaly
