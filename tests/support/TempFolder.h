#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// Empty when the file is missing.
std::string ReadFile(const std::filesystem::path& file);
// Also makes the folders that lead to the file.
void WriteFile(const std::filesystem::path& file, std::string_view content);

// A new, empty folder that goes away with all that is in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The absolute path of a name in the folder.
    std::string operator/(std::string_view name) const { return path_ / name; }

    // Returns the file's absolute path.
    std::string Write(std::string_view name, std::string_view content) const;
    std::string Read(std::string_view name) const { return ReadFile(path_ / name); }

private:
    std::filesystem::path path_;
};

}  // namespace support
