#include "engine/io/Package.h"

#include <array>

namespace engine {

std::optional<Package> Package::Open(const std::string& path) {
    const unzFile zip = unzOpen(path.c_str());
    if (!zip) return std::nullopt;

    Package package(zip);
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        std::array<char, 512> name{};
        unz_file_info info;  // not needed, but minizip writes to it even when it is null
        unz_file_pos position;
        if (unzGetCurrentFileInfo(zip, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) == UNZ_OK &&
            unzGetFilePos(zip, &position) == UNZ_OK) {
            package.entries_.emplace(name.data(), position);
        }
    }
    return package;
}

std::optional<std::string> Package::Read(std::string_view entry) {
    const unzFile zip = zip_.get();
    const auto found = entries_.find(entry);
    unz_file_info64 info;
    if (found == entries_.end() || unzGoToFilePos(zip, &found->second) != UNZ_OK ||
        unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip) != UNZ_OK) {
        return std::nullopt;
    }

    std::string content;
    std::array<char, 16384> piece;
    int count = 0;
    while ((count = unzReadCurrentFile(zip, piece.data(), piece.size())) > 0) content.append(piece.data(), count);
    const bool whole = count == 0 && content.size() == info.uncompressed_size;
    // Closing is what checks the checksum, and only once everything that the header claims was read: a header may
    // claim more than the entry holds, and minizip then stops quietly at the end of the data.
    if (unzCloseCurrentFile(zip) != UNZ_OK || !whole) return std::nullopt;
    return content;
}

}  // namespace engine
