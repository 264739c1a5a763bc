#pragma once

#include <minizip/unzip.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An open zip archive with an index of its entries. For one thread at a time.
class Package {
public:
    // None when the file is not a zip archive.
    static std::optional<Package> Open(const std::string& path);

    bool Contains(std::string_view entry) const { return entries_.contains(entry); }
    // None when the entry is absent or fails its checksum.
    std::optional<std::string> Read(std::string_view entry);

private:
    explicit Package(unzFile zip) : zip_(zip, unzClose) {}

    std::unique_ptr<void, int (*)(unzFile)> zip_;
    std::map<std::string, unz_file_pos, std::less<>> entries_;
};

}  // namespace engine
