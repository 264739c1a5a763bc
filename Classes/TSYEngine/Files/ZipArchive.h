#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace tessaly {

// Unpacks one zip archive on disk.
class ZipArchive : public engine::Object {
public:
    ZipArchive() = default;
    ~ZipArchive() override { UnzipCloseFile(); }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool UnzipOpenFile(const std::string& path);
    // For encrypted entries; forgotten when the archive is closed.
    void SetPassword(std::string password) { password_ = std::move(password); }
    // Skips the entries whose names lead out of the folder. False after the first read, checksum or write error: the
    // files finished before it stay, and the one in question is left as it was. An archive that holds more than a
    // machine's may (in bytes, in entries, or for its own size) is refused before anything is written.
    bool UnzipFileTo(const std::string& folder, bool overwrite);
    // Also true when it was not open.
    bool UnzipCloseFile();

private:
    bool WithinBounds();
    bool UnzipEntry(const std::string& folder, bool overwrite);
    bool PlaceEntry(const std::string& folder, bool overwrite);
    bool WriteEntry(const std::string& path, std::uint64_t size);
    bool CopyEntry(const std::string& path, std::uint64_t size);

    void* handle_ = nullptr;  // minizip's
    std::uint64_t archiveSize_ = 0;
    std::string password_;
};

}  // namespace tessaly
