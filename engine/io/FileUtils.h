#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads the application's files: a relative name is the entry "assets/<name>" of the package, a path that begins with
// a slash is a file on disk. Safe from any thread.
namespace engine::files {

// Opens the application package, a zip archive. False when it cannot be read.
bool SetPackagePath(const std::string& path);
std::string PackagePath();

// The folder in which the engine may keep files of its own.
void SetWritableFolder(const std::string& path);
std::string WritableFolder();

// Where a name leads: the package entry, or the path as it is. Read and Exists take either form.
std::string FullPath(std::string_view name);

bool Exists(std::string_view name);
// The whole file, or none when it is missing or damaged.
std::optional<std::string> Read(std::string_view name);

// Writes a file on disk under a temporary name and renames it, so that the old or the new one is always there.
bool Replace(const std::string& path, std::string_view content);

}  // namespace engine::files
