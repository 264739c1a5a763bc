/*
 * Reads, writes, lists and zips files for the builder, and turns failures into exceptions, with
 * the path where one is at fault. Results are kept repeatable: listings are sorted, archive
 * entries follow the name order of the map and carry a fixed date. An archive is built in a
 * temporary file, because minizip is given a file name to write to, and then read back as a
 * string.
 */
#include "tools/common/Files.h"

#include <glib.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "tools/common/Error.h"
#include "tools/common/Handle.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

bool AddEntry(zipFile archive, const std::string& name, const std::string& content) {
    zip_fileinfo info{};
    // A fixed date, 1 January 2000, keeps the time of the build out of the archive's bytes.
    info.tmz_date = {0, 0, 0, 1, 0, 2000};
    // Pictures and sounds hardly shrink, and load faster as they are.
    const bool isText = name.ends_with(".json") || name.ends_with(".fnt");
    // The chain stops at the first step that fails. Method 0 stores the content as it is.
    return zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, isText ? Z_DEFLATED : 0,
                               isText ? Z_DEFAULT_COMPRESSION : 0) == ZIP_OK &&
           zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

// An empty file that lasts as long as this object.
class TemporaryFile {
public:
    TemporaryFile() {
        char* name = nullptr;
        const int descriptor = g_file_open_tmp("pawfall-XXXXXX.zip", &name, nullptr);
        if (descriptor < 0) throw std::runtime_error("cannot create a temporary file");
        // Only the name is needed, since zipOpen opens the file again by itself.
        close(descriptor);
        name_.reset(name);
    }
    ~TemporaryFile() { unlink(Name()); }

    const char* Name() const { return name_.get(); }

private:
    Handle<char, g_free> name_;
};

}  // namespace

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opening a folder as a stream can succeed on Linux, so it is ruled out separately.
    if (!file || fs::is_directory(path)) throw SourceError(path, "cannot be opened");
    std::string content(static_cast<std::size_t>(file.tellg()), '\0');
    // The stream was opened at its end to learn the size, so it must go back to the start first.
    if (!file.seekg(0).read(content.data(), std::ssize(content))) throw SourceError(path, "cannot be read");
    return content;
}

void WriteFile(const Path& path, const std::string& content) {
    // Comparing sizes first spares reading a file that has plainly changed.
    if (fs::exists(path) && fs::file_size(path) == content.size() && ReadFile(path) == content) return;
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    if (!g_file_set_contents_full(
            path.c_str(), content.data(), std::ssize(content),
            static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING),
            0666, nullptr)) {
        throw SourceError(path, "cannot be written");
    }
}

std::vector<Path> ListFolder(const Path& folder) {
    std::vector<Path> entries;
    if (!fs::is_directory(folder)) return entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with('.')) entries.push_back(entry.path());
    }
    // The order of a directory iterator is unspecified.
    std::sort(entries.begin(), entries.end());
    return entries;
}

void AddFiles(Files& files, Files more) {
    // Merging moves over the names that are new and leaves the duplicates behind in `more`, so
    // whatever remains is a clash. By then the other files have already been added.
    files.merge(more);
    if (!more.empty()) throw std::runtime_error(more.begin()->first + " is made twice");
}

std::string Zip(const Files& files, const std::string& prefix) {
    const TemporaryFile file;
    zipFile archive = zipOpen(file.Name(), APPEND_STATUS_CREATE);
    bool written = archive != nullptr;
    for (const auto& [name, content] : files) written = written && AddEntry(archive, prefix + name, content);
    // The archive is closed first in this condition, so that happens even after an entry has
    // failed. The file must be closed before it is read back.
    if (zipClose(archive, nullptr) != ZIP_OK || !written) throw SourceError(file.Name(), "cannot be written");
    return ReadFile(file.Name());
}

}  // namespace assets
