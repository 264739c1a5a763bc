/*
 * Gives a fuzz target a scratch folder for its process, the means to fill and empty it, and an
 * abort that reports a finding.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace fuzz {

void Quiet() {
    // The initialiser of a static runs once, so the calls for later inputs cost only a check.
    static const bool quiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        // The process id keeps fuzzing jobs that run side by side out of each other's files.
        auto path = std::filesystem::temp_directory_path() / ("pawfall-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void Reset() {
    std::error_code ignored;
    // Removes the entries but not the folder, which ScratchFolder creates only once and later
    // writes need.
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

std::string WriteInput(std::string_view name, std::string_view content) {
    const std::filesystem::path path = ScratchFolder() / name;
    // The temporary stream closes at the end of this statement, so the content is on file before
    // the caller opens the path.
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    return path.string();
}

void Finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

}  // namespace fuzz
