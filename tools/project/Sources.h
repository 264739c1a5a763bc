#pragma once

#include "tools/common/Files.h"

namespace assets {

// What is built as one: a score, a JSON file, or the pictures of a sheet.
struct Source {
    std::string name;
    std::vector<Path> files;

    // Where a fault of the whole is to be looked for.
    std::string Place() const { return files.size() == 1 ? files.front() : files.front().parent_path(); }
};

// The sources in `folder` of each layer. A later layer's file replaces an earlier one's of the same path.
std::vector<Source> FindSources(const std::vector<Path>& layers, const std::string& folder);

}  // namespace assets
