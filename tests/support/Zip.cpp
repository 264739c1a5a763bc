/*
 * Writes and reads whole zip archives as lists of entries in memory, and packs a test's assets
 * into a package for the engine. Failures that reach Check become exceptions naming the archive,
 * and the archive handles sit in unique_ptrs, so they are closed on that way out too.
 */
#include "tests/support/Zip.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/io/FileUtils.h"

namespace support {
namespace {

// Larger entries are pictures and sounds, which would only take time.
constexpr std::size_t kLargestDeflated = 64 * 1024;

void Check(bool succeeded, const std::string& archive) {
    if (!succeeded) throw std::runtime_error("zip error in " + archive);
}

ZipEntry ReadCurrentEntry(unzFile zip, const std::string& path) {
    unz_file_info info{};
    std::array<char, 1024> name{};
    // The array starts zeroed and its last byte is never offered, so the name is terminated even
    // when cut at 1023 bytes.
    Check(unzGetCurrentFileInfo(zip, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) == UNZ_OK, path);
    ZipEntry entry{name.data(), std::string(info.uncompressed_size, '\0')};
    Check(unzOpenCurrentFile(zip) == UNZ_OK, path);
    Check(unzReadCurrentFile(zip, entry.content.data(), entry.content.size()) >= 0, path);
    // Once an entry has been read to its end, closing it also compares the checksum, so damaged
    // content fails here.
    Check(unzCloseCurrentFile(zip) == UNZ_OK, path);
    return entry;
}

}  // namespace

std::string WriteZip(const std::string& path, const ZipEntries& entries) {
    const auto close = [](zipFile file) { zipClose(file, nullptr); };
    // zipClose writes the central directory. It runs as WriteZip returns, so the caller finds a
    // complete archive.
    const std::unique_ptr<void, decltype(close)> zip(zipOpen(path.c_str(), APPEND_STATUS_CREATE), close);
    Check(zip != nullptr, path);
    for (const ZipEntry& entry : entries) {
        // Squeezing wins over size. Otherwise 65535 bytes are deflated quickly, while 65536 are
        // passed through the deflate format uncompressed.
        const int level = entry.squeezed                            ? Z_BEST_COMPRESSION
                          : entry.content.size() < kLargestDeflated ? Z_BEST_SPEED
                                                                    : Z_NO_COMPRESSION;
        Check(zipOpenNewFileInZip(zip.get(), entry.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                  entry.stored ? 0 : Z_DEFLATED, level) == ZIP_OK,
              path);
        Check(zipWriteInFileInZip(zip.get(), entry.content.data(), entry.content.size()) == ZIP_OK, path);
        Check(zipCloseFileInZip(zip.get()) == ZIP_OK, path);
    }
    return path;
}

std::string ZipBytes(const ZipEntries& entries) {
    const TempFolder folder;
    // The folder outlives the read, and the archive goes with it afterwards.
    return ReadFile(WriteZip(folder / "archive.zip", entries));
}

ZipEntries ReadZip(const std::string& path) {
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen(path.c_str()), unzClose);
    Check(zip != nullptr, path);
    ZipEntries entries;
    for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        entries.push_back(ReadCurrentEntry(zip.get(), path));
    }
    return entries;
}

TestPackage::TestPackage(ZipEntries assets) {
    for (ZipEntry& asset : assets) asset.name.insert(0, "assets/");
    // The archive must be in place before the engine gets its path, and it lasts only as long as
    // this object's folder.
    Check(engine::files::SetPackagePath(WriteZip(Path(), assets)), Path());
}

}  // namespace support
