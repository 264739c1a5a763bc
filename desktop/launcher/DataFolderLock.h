#pragma once

#include <filesystem>

namespace desktop {

// Makes the data folder and keeps a second game out of it, which would overwrite this one's progress.
class DataFolderLock {
public:
    // Throws std::runtime_error when the folder cannot be written or is in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int file_ = -1;
};

}  // namespace desktop
