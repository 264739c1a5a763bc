/*
 * Reads and writes whole files as raw bytes, and gives a test its own folder, made by the
 * constructor and removed by the destructor.
 */
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings a failed write to light here, as the stream's destructor would swallow it.
    if (!(stream << content << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pawfall-XXXXXX";
    // mkdtemp puts the name it chose over the X's, so the pattern is the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;  // a detached worker may still be writing
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    WriteFile(path_ / name, content);
    return path_ / name;
}

}  // namespace support
