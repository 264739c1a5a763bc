/*
 * Gathers the files of several layers into named sources, sorted by name and, within one source,
 * by path.
 */
#include "tools/project/Sources.h"

namespace assets {

std::vector<Source> FindSources(const std::vector<Path>& layers, const std::string& folder) {
    // A sheet goes by its bare name, so that NAME.svg and NAME/*.svg make one sheet.
    std::map<std::string, std::map<Path, Path>> filesByName;
    for (const Path& layer : layers) {
        for (const Path& entry : ListFolder(layer / folder)) {
            const bool isFolder = std::filesystem::is_directory(entry);
            auto& files = filesByName[entry.extension() == ".svg" ? entry.stem() : entry.filename()];
            for (const Path& file : isFolder ? ListFolder(entry) : std::vector{entry}) {
                // The key leaves out the layer, so symbols/a.svg of a later layer takes the place
                // of the earlier one's.
                files[file.lexically_relative(layer)] = file;
            }
        }
    }
    std::vector<Source> sources;
    for (const auto& [name, files] : filesByName) {
        // An empty folder has made an entry by its name alone; callers count on at least one file.
        if (files.empty()) continue;
        sources.push_back({name, {}});
        for (const auto& file : files) sources.back().files.push_back(file.second);
    }
    return sources;
}

}  // namespace assets
