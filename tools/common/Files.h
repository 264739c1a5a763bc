#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assets {

using Path = std::filesystem::path;
// Contents by file name.
using Files = std::map<std::string, std::string>;

std::string ReadFile(const Path& path);
// Replaces the file in one step, and leaves it untouched when it already has this content.
void WriteFile(const Path& path, const std::string& content);

// What a folder holds, in name order and without hidden entries; nothing when there is no such folder.
std::vector<Path> ListFolder(const Path& folder);

// Throws when a name is there already.
void AddFiles(Files& files, Files more);

// A zip archive that depends on nothing but the files. `prefix` goes before each name.
std::string Zip(const Files& files, const std::string& prefix = "");

}  // namespace assets
