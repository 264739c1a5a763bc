/*
 * Serves file requests from one of two places, chosen by the first character of the name: a slash
 * leads to the disk, anything else to the open package. Until SetPackagePath has succeeded, Exists
 * is false and Read gives none for relative names. One mutex guards the package and the stored
 * paths; disk reads go without it.
 */
#include "engine/io/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/io/Package.h"

namespace engine::files {
namespace {

constexpr std::string_view kAssetFolder = "assets/";

struct Locations {
    std::mutex mutex;
    std::optional<Package> package;
    std::string packagePath;
    std::string writableFolder;
};

Locations& GetLocations() {
    static auto& locations = *new Locations;
    return locations;
}

bool IsOnDisk(std::string_view name) {
    return name.starts_with('/');
}

std::optional<std::string> ReadFromDisk(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // If the file has shrunk since its size was taken, the read falls short and fails, so no
    // content padded with zeros gets out.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

}  // namespace

bool SetPackagePath(const std::string& path) {
    Locations& locations = GetLocations();
    const std::lock_guard lock(locations.mutex);
    locations.packagePath = path;
    // A failed Open also drops the former package, while PackagePath already returns the new path.
    locations.package = Package::Open(path);
    return locations.package.has_value();
}

std::string PackagePath() {
    const std::lock_guard lock(GetLocations().mutex);
    return GetLocations().packagePath;
}

void SetWritableFolder(const std::string& path) {
    const std::lock_guard lock(GetLocations().mutex);
    GetLocations().writableFolder = path;
}

std::string WritableFolder() {
    // The returned copy is made before the lock is released.
    const std::lock_guard lock(GetLocations().mutex);
    return GetLocations().writableFolder;
}

std::string FullPath(std::string_view name) {
    // "a.png" becomes "assets/a.png", and that result passes through unchanged, so applying this
    // twice does no harm.
    if (IsOnDisk(name) || name.starts_with(kAssetFolder)) return std::string(name);
    return std::string(kAssetFolder).append(name);
}

bool Exists(std::string_view name) {
    std::error_code error;
    if (IsOnDisk(name)) return std::filesystem::exists(name, error);

    Locations& locations = GetLocations();
    const std::lock_guard lock(locations.mutex);
    return locations.package && locations.package->Contains(FullPath(name));
}

std::optional<std::string> Read(std::string_view name) {
    if (IsOnDisk(name)) return ReadFromDisk(name);

    Locations& locations = GetLocations();
    // Held for the whole read: the package moves one zip handle from entry to entry, and a second
    // reader would move it away midway.
    const std::lock_guard lock(locations.mutex);
    return locations.package ? locations.package->Read(FullPath(name)) : std::nullopt;
}

bool Replace(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    std::ofstream file(temporary, std::ios::binary);
    file << content;
    // Closing writes out what is still buffered, so an error such as a full disk may show only
    // here. It has to come before the test and the rename.
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(temporary, path, error);
    return file && !error;
}

}  // namespace engine::files
