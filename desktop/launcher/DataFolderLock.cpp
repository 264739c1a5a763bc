/*
 * Makes the folder and holds an exclusive flock on a file in it for the object's life. The system
 * drops the lock with the descriptor, even after a crash, so a leftover file blocks nobody.
 */
#include "desktop/launcher/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace desktop {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string failure = "cannot write in the data folder " + folder.string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, failure);

    const bool writable = access(folder.c_str(), W_OK) == 0;
    // Close-on-exec keeps a child program from holding the lock after the game has ended.
    if (writable) file_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file_ < 0) throw std::system_error(errno, std::generic_category(), failure);

    if (flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(file_);
        throw std::runtime_error("another game is already running on the data folder " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    close(file_);
}

}  // namespace desktop
